"""Reads a DXF the drawing writer produced and audits it.

Prints "entities N" (the model space entity count), "layer NAME N" for every layer that holds entities,
"text ..." for every TEXT entity in file order,
and one "error ..." line per audit error or fix, a text that could not be decoded among them; the exit
code is 0 only when the file reads without any error.
"""
import sys

from ezdxf import recover


def main(path):
    # The recovering reader, with no encoding given: it takes the version and the code page from the
    # header, as CAD programs do, and reports every text it cannot decode with them.
    doc, auditor = recover.readfile(path)
    problems = [f"error {e.code} {e.message}" for e in auditor.errors]
    problems += [f"fixed {f.code} {f.message}" for f in auditor.fixes]
    print(f"entities {len(doc.modelspace())}")
    layers = {}
    for entity in doc.modelspace():
        layers[entity.dxf.layer] = layers.get(entity.dxf.layer, 0) + 1
    for name, count in layers.items():
        print(f"layer {name} {count}")
    for entity in doc.modelspace().query("TEXT"):
        print(f"text {entity.dxf.text}")
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8", errors="backslashreplace")
    sys.exit(main(sys.argv[1]))
