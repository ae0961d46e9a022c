"""Reads a check-sheet workbook for the tests, as JSON on standard output.

dump FILE            the cell map: values and formulas, comments, merges, hidden rows and columns,
                     the widths of columns, grid lines and protection
check FILE FOLDER RESULTS
                     a spreadsheet engine recomputes the workbook (it loses its cached results first,
                     gnumeric recalculates it) and every computed row is compared with the program's
                     results (the calculation's record as JSON); every formula must also give its
                     cached value
"""
import json
import os
import subprocess
import sys
import warnings

import openpyxl
from openpyxl.utils import get_column_letter

warnings.simplefilter("ignore")


def dump(path):
    wb = openpyxl.load_workbook(path)
    ws = wb.active
    cells = {}
    comments = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None and c.value != "":
                cells[c.coordinate] = c.value
            if type(c).__name__ == "Cell" and c.comment is not None:
                comments[c.coordinate] = c.comment.text
    columns = []
    for dim in ws.column_dimensions.values():
        columns.append([dim.min, dim.max, bool(dim.hidden), dim.width])
    hidden_rows = [r for r, dim in ws.row_dimensions.items() if dim.hidden]
    json.dump({
        "sheets": wb.sheetnames,
        "cells": cells,
        "comments": comments,
        "merges": sorted(str(m) for m in ws.merged_cells.ranges),
        "hidden_rows": sorted(hidden_rows),
        "rows_below_hidden": bool(ws.sheet_format.zeroHeight),
        "row_heights": {r: dim.height for r, dim in ws.row_dimensions.items() if dim.height},
        "columns": sorted(columns),
        "gridlines": bool(ws.sheet_view.showGridLines),
        "sheet_protected": bool(ws.protection.sheet),
        "sheet_password": ws.protection.password,
        "workbook_lock": bool(wb.security is not None and wb.security.lockStructure),
        "workbook_password": wb.security.workbookPassword if wb.security is not None else None,
    }, sys.stdout, ensure_ascii=False)


def recalculated(path, folder):
    """The engine's numbers of every cell, and the formulas with their cached values."""
    wb = openpyxl.load_workbook(path)
    ws = wb.active
    formulas = {}
    for row in ws.iter_rows():
        for c in row:
            if type(c).__name__ != "Cell":
                continue
            c.comment = None  # gnumeric writes comments that the reader cannot take back
            if isinstance(c.value, str) and c.value.startswith("="):
                formulas[c.coordinate] = c.value
    cached = openpyxl.load_workbook(path, data_only=True).active
    cached_values = {a: cached[a].value for a in formulas}
    # Saved by openpyxl, the formulas keep no cached result: every number read back is the engine's.
    bare = os.path.join(folder, "bare.xlsx")
    wb.save(bare)
    done = os.path.join(folder, "recalculated.xlsx")
    subprocess.run(["ssconvert", "--recalc", bare, done], check=True, capture_output=True)
    values = {}
    for row in openpyxl.load_workbook(done, data_only=True).active.iter_rows():
        for c in row:
            if c.value is not None:
                values[c.coordinate] = c.value
    return ws, formulas, cached_values, values


RING_ROWS = {
    "円形": {"earth": (23, 24), 25: "WaterPressure", 26: "Pressure", 27: "ReinfI", 28: "ReinfA", 29: "ReinfZ",
             30: "TotalI", 31: "CriticalPressure", 32: "AllowBuckling", 33: "Moment", 34: "AxialForce",
             35: "PlateMoment", 36: "PlateAxial", 37: "PlateStress", 38: "ReinfMoment", 39: "ReinfAxial",
             40: "ReinfStress"},
    "小判型": {"earth": (28, 29), 30: "WaterPressure", 31: "Pressure", 61: "ReinfI", 62: "ReinfA", 63: "ReinfZ",
              64: "TotalI", 65: "AllowBuckling", 66: "Moment", 67: "AxialForce", 68: "PlateMoment",
              69: "PlateAxial", 70: "PlateStress", 71: "ReinfMoment", 72: "ReinfAxial", 73: "ReinfStress"},
}
FRAME_ROWS = {27: "BeamSpacing", 32: "FixedEndMoment", 33: "RotationA", 34: "RotationB", 35: "RotationC",
              36: "ArcEndMoment", 37: "MomentA1", 38: "MomentB1", 39: "MomentB2", 40: "MomentC2", 41: "MomentC3",
              42: "MomentD3", 43: "ArcThrust", 44: "CrownMoment", 45: "ShearA1", 46: "ShearB2", 47: "ShearC3",
              48: "ReactionA", 49: "ReactionB", 50: "ReactionC", 51: "ReactionD", 52: "MaxReaction",
              53: "SpanMoment1", 54: "SpanMomentPos1", 55: "SpanMoment2", 56: "SpanMomentPos2", 57: "SpanMoment3",
              58: "SpanMomentPos3", 59: "MaxSupportMoment", 60: "MaxMoment",
              91: "BeamMoment", 94: "BeamStress", 97: "BeamSlenderness", 98: "BeamAllowable",
              105: "ReactionRatioA", 106: "ReactionRatioB", 107: "ReactionRatioC", 108: "ReactionRatioD",
              109: "WaleEndCoef", 147: "ConcreteArea", 148: "ConcreteStress"}
LEVEL_ROWS = {80: "Span", 81: "EarthLoad", 82: "WaterLoad", 83: "Load", 86: "Reaction", 87: "ReactionAbove",
              88: "LoadSlope", 89: "SpanMomentPos", 90: "SpanMoment", 111: "Reaction", 112: "WaleMoment",
              115: "WaleStress", 118: "WaleSlenderness", 119: "WaleAllowable", 125: "StrutForce",
              133: "StrutLength", 134: "StrutSlenderness", 135: "StrutAllowable", 137: "StrutStress"}


def close(a, b):
    return isinstance(a, (int, float)) and isinstance(b, (int, float)) and \
        abs(a - b) <= 1e-6 * max(abs(a), abs(b)) + 1e-12


def check(path, folder, results_path):
    with open(results_path, encoding="utf-8") as f:
        results = json.load(f)
    ws, formulas, cached, values = recalculated(path, folder)
    sheet = ws.title
    compared = 0
    mismatches = []

    def expect(address, expected, what):
        nonlocal compared
        if ws[address].value is None:
            return  # not on this sheet: the row does not apply to this shaft
        compared += 1
        got = values.get(address)
        if not close(got, expected):
            mismatches.append([address, what, got, expected])

    for address, formula in formulas.items():
        if not close(values.get(address), cached[address]):
            mismatches.append([address, "cached " + formula, values.get(address), cached[address]])

    for i, ring in enumerate(results["Rings"]):
        col = get_column_letter(5 + i)
        for row, field in RING_ROWS[sheet].items():
            if row == "earth":
                dry, wet = field
                got = values.get(f"{col}{dry}", 0) + values.get(f"{col}{wet}", 0)
                compared += 1
                if not close(got, ring["EarthPressure"]):
                    mismatches.append([f"{col}{dry}+{col}{wet}", "EarthPressure", got, ring["EarthPressure"]])
            else:
                expect(f"{col}{row}", ring[field], field)
    if sheet == "小判型":
        for row, field in FRAME_ROWS.items():
            expect(f"E{row}", results[field], field)
        closed_form = ws["E6"].value <= 15 and ws["E13"].value is None
        for j in range(1, results["LevelSlotCount"] + 1):
            level = results["Levels"][j]
            col = get_column_letter(4 + j)
            for row, field in LEVEL_ROWS.items():
                if row == 88 and not (closed_form and j >= 2):
                    continue  # the slope is kept by the closed form of the calculation only
                expected = level[field]
                if row == 89:
                    expected = level["Span"] - level["SpanMomentPos"]
                expect(f"{col}{row}", expected, f"Levels[{j}].{field}")
    json.dump({"compared": compared, "formulas": len(formulas), "mismatches": mismatches}, sys.stdout,
              ensure_ascii=False)


if __name__ == "__main__":
    if sys.argv[1] == "dump":
        dump(sys.argv[2])
    else:
        check(sys.argv[2], sys.argv[3], sys.argv[4])
