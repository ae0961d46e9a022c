// Writes the code page 932 tables that platform_text compiles in: every character of the Basic
// Multilingual Plane with its code, and every code with its character, as glibc's "CP932" converter
// has them. Run at build time: make_cp932_tables OUTPUT.

#include <cstdint>
#include <cstdio>
#include <iconv.h>

namespace {

constexpr int kPairsPerLine = 8;

// One list "constexpr CodePair name[] = {{from, to}, ...};" of the converter's answers.
class PairList {
public:
    // The constructor opens the array and the destructor closes it, so a list must go out of scope
    // before the next one starts or the file is closed.
    PairList(std::FILE* out, const char* name) : out_(out)
    {
        std::fprintf(out_, "constexpr CodePair %s[] = {\n", name);
    }
    // Add has already ended a full line: after 16 pairs only the brace is missing, after 17 a line
    // break as well.
    ~PairList() { std::fputs(count_ % kPairsPerLine ? "\n};\n" : "};\n", out_); }

    void Add(std::uint32_t from, std::uint32_t to)
    {
        std::fprintf(out_, count_ % kPairsPerLine ? " {0x%04X, 0x%04X}," : "    {0x%04X, 0x%04X},", from, to);
        if (++count_ % kPairsPerLine == 0)
            std::fputc('\n', out_);
    }

private:
    std::FILE* out_;
    int count_ = 0;
};

// Converts in[0..inSize) as one whole sequence; the count of bytes written, or -1 when refused.
int Convert(iconv_t converter, char* in, std::size_t inSize, char* out, std::size_t outSize)
{
    // This call puts the converter back into its initial state, so a refused sequence cannot
    // affect the next one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::size_t outLeft = outSize;
    // The pointers and the input size are parameters held by value, so iconv advances only local
    // copies.
    if (iconv(converter, &in, &inSize, &out, &outLeft) == static_cast<std::size_t>(-1))
        return -1;
    return static_cast<int>(outSize - outLeft);
}

void WriteEncodePairs(std::FILE* out, iconv_t toCp)
{
    PairList list(out, "kEncodePairs");
    // Starts at 1 because 0 serves as the mark for a missing entry in the finished tables.
    for (std::uint32_t u = 1; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        // UTF-16LE has the low byte first: U+3042 is passed as 0x42 0x30.
        char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
        char code[4];
        const int n = Convert(toCp, in, sizeof in, code, sizeof code);
        const auto b0 = static_cast<unsigned char>(code[0]);
        if (n == 1)
            list.Add(u, b0);
        else if (n == 2)
            list.Add(u, static_cast<std::uint32_t>(b0 << 8 | static_cast<unsigned char>(code[1])));
    }
}

void WriteDecodePairs(std::FILE* out, iconv_t fromCp)
{
    PairList list(out, "kDecodePairs");
    for (std::uint32_t code = 1; code < 0x10000; ++code) {
        // No trail byte lies below 0x40, so these values cannot be two-byte codes.
        if (code >= 0x100 && (code & 0xFF) < 0x40)
            continue;
        char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        char u[8];
        const bool single = code < 0x100;
        // Two output bytes are exactly one character. A value such as 0x4141 is read as two
        // letters, gives four bytes and is left out.
        if (Convert(fromCp, single ? in + 1 : in, single ? 1 : 2, u, sizeof u) != 2)
            continue;
        list.Add(code,
                 static_cast<std::uint32_t>(static_cast<unsigned char>(u[0]) | static_cast<unsigned char>(u[1]) << 8));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_cp932_tables OUTPUT\n", stderr);
        return 1;
    }
    // Naming the byte order keeps iconv from writing a byte order mark ahead of the characters.
    iconv_t toCp = iconv_open("CP932", "UTF-16LE");
    iconv_t fromCp = iconv_open("UTF-16LE", "CP932");
    if (toCp == reinterpret_cast<iconv_t>(-1) || fromCp == reinterpret_cast<iconv_t>(-1)) {
        std::fputs("make_cp932_tables: iconv lacks the CP932 converter\n", stderr);
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// Written by make_cp932_tables from glibc's CP932 converter; not edited by hand.\n", out);
    WriteEncodePairs(out, toCp);
    WriteDecodePairs(out, fromCp);
    iconv_close(toCp);
    iconv_close(fromCp);
    // Output is buffered, so a full disk may show up only when fclose flushes it. The partial file
    // is removed so that the build cannot take it for a finished table.
    if (std::ferror(out) != 0 || std::fclose(out) != 0) {
        std::perror(argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
