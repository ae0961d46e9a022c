/*
 * Prints and measures text with inline markup, where a backslash and a letter open a command and a
 * percent sign and a letter close it. PrintRichText passes a line to PrintLine, whose interpreter
 * collects plain characters in a pending buffer and hands the commands to Opener and Closer. The
 * buffer is flushed before a command changes font, colour or position, so that a run prints in the
 * state it was written under. Fractions, stacked pairs and integrals print their parts through
 * PrintRichText again. MeasureRichText walks the same markup separately, so both walks must skip
 * the same number of characters per command.
 */
#include "report/core/rich_text.h"

#include "platform/fonts/symbol_glyphs.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace report {
namespace {

double Mm(double tenths)
{
    return MmToTwips(tenths / 10.0);
}

// A command's fixed-width argument: digits with an optional leading minus.
int Argument(const QString& text, qsizetype at, int width)
{
    bool ok = false;
    // Padding spaces are accepted: with a width of 2, "-5" gives -5 and " 5" gives 5. Text that is
    // no number, or is missing at the end of the line, raises a type mismatch.
    const int value = text.mid(at, width).trimmed().toInt(&ok);
    if (!ok)
        throw platform::VbError(platform::kErrTypeMismatch);
    return value;
}

// Splits the construct text up to its closer at "~"; consumed counts the closer too.
QStringList ConstructParts(const QString& rest, const QString& closer, int& consumed)
{
    // The first closer ends the construct. From "a~b%/ c" come the parts "a" and "b" with 5
    // characters consumed; without a closer, the rest of the text belongs to the construct.
    qsizetype end = rest.indexOf(closer);
    if (end < 0) {
        consumed = static_cast<int>(rest.size());
        end = rest.size();
    } else {
        consumed = static_cast<int>(end + closer.size());
    }
    return rest.left(end).split(u'~');
}

QString Part(const QStringList& parts, qsizetype i)
{
    // A part left out counts as empty text, so a fraction without "~" gets an empty denominator.
    return i < parts.size() ? parts[i] : QString();
}

double AngleRad(const platform::CanvasState& s)
{
    // The canvas holds the angle in tenths of a degree: 900 is a right angle.
    return s.textAngle / 10.0 * std::numbers::pi / 180.0;
}

// The height of the glyphs themselves: a line spacing set by "\P" widens the advance to the next line,
// never the offsets of a construct's parts, or the room it was meant to make would be eaten up again.
double GlyphHeight(ReportWriter& w, const QString& text)
{
    platform::CanvasState& s = w.State();
    const int spacing = s.lineSpacing;
    s.lineSpacing = 100;
    const double h = w.Printer().TextHeight(text);
    s.lineSpacing = spacing;
    return h;
}

// A line with a fraction reaches above itself by its numerator: the line that starts a page starts low enough
// to keep the numerator inside the frame.
void KeepNumeratorInFrame(ReportWriter& w)
{
    platform::ReportCanvas& p = w.Printer();
    // The break comes first; otherwise the position would be adjusted on the old page and lost on
    // the new one.
    p.BreakIfNeeded(p.FontHeight());
    platform::CanvasState& s = w.State();
    // 0.6 of the glyph height is the distance by which PrintFraction raises the numerator, so the
    // two factors must stay equal.
    s.currentY = std::max<double>(s.currentY, s.marginTop + 0.6 * GlyphHeight(w, QStringLiteral("1")));
}

// Prints a part of a construct as a paragraph of its own at the current position; the line the construct
// stands in keeps what it hangs under itself.
void PrintPart(ReportWriter& w, const QString& text)
{
    RichTextState& r = w.richText;
    const RichTextState::LineHang line = std::exchange(r.lineHang, {});
    // Mode 111 interprets the text, prints it as a paragraph and empties the buffer. The
    // surrounding line must therefore be flushed before a part is printed, as Opener does for its
    // constructs.
    PrintRichText(w, text, 0, 111);
    r.lineHang = line;
}

// A lower part (a denominator, a stacked lower line) of a construct in the line at lineY: a line that wraps,
// or a paragraph holding both kinds, goes on below it, one ordinary line pitch under the part's top.
void PrintLowerPart(ReportWriter& w, const QString& text, double lineY, bool stacked)
{
    const double below = w.State().currentY + GlyphHeight(w, text) * w.DefaultLineSpacing / 100.0;
    PrintPart(w, text);
    w.Printer().HoldWrapsBelow(lineY, below);
    RichTextState& r = w.richText;
    (stacked ? r.lineHang.stacked : r.lineHang.fraction) = true;
    // A line can hold several constructs; the deepest one decides.
    r.lineHang.to = std::max(r.lineHang.to, below);
}

void PrintUserChar(ReportWriter& w, QChar c)
{
    // Flushing before and after keeps the neighbouring characters out of the symbol font. The
    // gothic or mincho variant follows the name of the font in use.
    FlushTextBuffer(w);
    platform::FontSpec& font = w.State().font;
    const QString name = font.name;
    w.richText.pending = QString(c);
    font.name =
        name.contains(QStringLiteral("ゴシ")) ? QStringLiteral("Vessor Gothic") : QStringLiteral("Vessor Mincho");
    FlushTextBuffer(w);
    font.name = name;
}

void EndScript(ReportWriter& w, bool superscript, bool alignToCells)
{
    FlushTextBuffer(w);
    platform::CanvasState& s = w.State();
    RichTextState& r = w.richText;
    const double startX = superscript ? r.supX : r.subX;
    const double covered = s.currentX - startX - (superscript ? 1 : 0);
    // Counts how many half-width cells the small text covers, still at the reduced size, where a
    // cell is size * 10 twips. The original size is restored only afterwards.
    const int cells = static_cast<int>(std::ceil(covered / (s.font.size * 10)));
    s.font.size = superscript ? r.supSize : r.subSize;
    s.currentY = superscript ? r.supY : r.subY;
    // Moves on as if the script had been set at full size, which keeps columns of characters
    // aligned: 240 twips at 8 points are 3 cells, so with a "T" of 100 twips the text goes on 300
    // twips after the start.
    if (alignToCells)
        s.currentX = startX + cells * w.Printer().TextWidth(QStringLiteral("T"));
}

void Closer(ReportWriter& w, QChar d)
{
    platform::CanvasState& s = w.State();
    RichTextState& r = w.richText;
    switch (d.unicode()) {
    case u'%': r.pending += u'%'; return;
    case u'H':
        FlushTextBuffer(w);
        s.font.bold = false;
        return;
    case u'I':
        FlushTextBuffer(w);
        s.font.italic = false;
        return;
    case u'D':
        FlushTextBuffer(w);
        s.font.underline = false;
        return;
    case u'S':
        if (w.dialect.strikeOut) {
            FlushTextBuffer(w);
            s.font.strikeOut = false;
        }
        return;
    case u'E': {
        FlushTextBuffer(w);
        const platform::CanvasState saved = s;
        // The bar takes the text colour; the whole state is saved around it so that the pen in use
        // comes back.
        s.pen = platform::PenSpec{platform::PenStyle::Solid, 0, s.textColor};
        w.Printer().DrawLine(r.overbarX + 25, r.overbarY, s.currentX - 25, r.overbarY);
        s = saved;
        return;
    }
    case u'B': {
        // Copied before the flush empties the buffer, because DrawTextBox measures the text's
        // height.
        const QString copy = r.pending;
        FlushTextBuffer(w);
        DrawTextBox(w, r.boxX, r.boxY, s.currentX, copy);
        return;
    }
    case u'L': EndScript(w, false, false); return;
    case u'l': EndScript(w, false, true); return;
    case u'U': EndScript(w, true, false); return;
    case u'u': EndScript(w, true, true); return;
    case u'P':
        FlushTextBuffer(w);
        s.lineSpacing = r.savedLineSpacing;
        // The pitch and the lines per page depend on the line spacing, so they are measured again
        // whenever it changes.
        MeasureLinePitch(w);
        return;
    case u'Z':
        FlushTextBuffer(w);
        s.font.size = r.savedSize;
        return;
    case u'C':
        FlushTextBuffer(w);
        s.textColor = r.savedColor;
        return;
    case u'F':
        FlushTextBuffer(w);
        s.font.name = r.savedFont;
        return;
    case u'R':
        FlushTextBuffer(w);
        if (r.rootClass >= 1 && r.rootClass <= 9) {
            // The sign is drawn only now, since its bar has to reach the end of the text under it.
            PrintRootSign(w, r.rootClass, r.rootX, r.rootY, s.currentX);
            r.rootClass = 0;
        } else {
            // No root is open, so the closer is printed as ordinary characters.
            r.pending += QStringLiteral("%R");
        }
        return;
    // An unknown closer prints nothing, and neither does a single percent sign at the end of the
    // text.
    default: return;
    }
}

// Runs the command at text[at] ("\" and its letter); returns the characters it consumed.
int Opener(ReportWriter& w, const QString& text, qsizetype at)
{
    // Commands that change a value keep the old one in a single slot per kind for Closer. A second
    // command of the same kind before the closer overwrites it, so the outer value does not come
    // back.
    platform::CanvasState& s = w.State();
    RichTextState& r = w.richText;
    const QChar d = at + 1 < text.size() ? text.at(at + 1) : QChar();
    const double a = AngleRad(s);
    const bool top = s.textAlign == platform::TextAlign::LeftTop;
    switch (d.unicode()) {
    case u'\\': r.pending += u'\\'; return 2;
    case u'n':
        r.pending += u'\n';
        // The paragraph's next line goes on below what this line hangs under itself; a break that only ends
        // the paragraph with an empty line keeps its place.
        if (r.lineHang.to > 0 && at + 2 < text.size()) {
            FlushTextBuffer(w);
            s.currentY = std::max(s.currentY, r.lineHang.to);
            r.lineHang = {};
        }
        return 2;
    case u'_':
        FlushTextBuffer(w);
        // The argument is in tenths of a millimetre and may be negative: "\_15" moves 1.5 mm to
        // the right, "\_-5" moves 0.5 mm to the left.
        s.currentX += Mm(Argument(text, at + 2, 2));
        return 4;
    case u'^': {
        // The dialect decides how many digits follow, and MeasureRichText skips the same width.
        const int width = w.dialect.raiseArgWidth;
        FlushTextBuffer(w);
        s.currentY -= Mm(Argument(text, at + 2, width));
        return 2 + width;
    }
    case u':':
        FlushTextBuffer(w);
        // The same tab position that SetTabX and GetTabX use, so a tab set in one text serves
        // later lines and the chapters' code.
        w.RememberedTabX = static_cast<std::int32_t>(std::lround(s.currentX));
        return 2;
    case u';':
        // A text that already reaches past the tab is not printed over: what follows it stays after it.
        FlushTextBuffer(w);
        s.currentX = std::max<double>(s.currentX, w.RememberedTabX);
        return 2;
    case u'H':
        FlushTextBuffer(w);
        s.font.bold = true;
        return 2;
    case u'I':
        FlushTextBuffer(w);
        s.font.italic = true;
        return 2;
    case u'D':
        FlushTextBuffer(w);
        s.font.underline = true;
        return 2;
    case u'S':
        if (w.dialect.strikeOut) {
            FlushTextBuffer(w);
            s.font.strikeOut = true;
        }
        return 2;
    case u'E':
        FlushTextBuffer(w);
        r.overbarX = s.currentX;
        r.overbarY = s.currentY + 25;
        return 2;
    case u'B':
        FlushTextBuffer(w);
        r.boxX = s.currentX;
        r.boxY = s.currentY;
        return 2;
    case u'L': {
        FlushTextBuffer(w);
        const double size = s.font.size;
        r.subX = s.currentX;
        r.subY = s.currentY;
        r.subSize = size;
        // Cut down to whole points: 10 gives 8.
        s.font.size = platform::Int(0.85 * size);
        if (top) {
            // The shift is perpendicular to the baseline, hence the cosine and sine. At 10 points
            // and angle 0 it is 0.3 * 10 * 20 = 60 twips down.
            s.currentY += 0.3 * size * 20 * std::cos(a);
            s.currentX += w.dialect.subscriptXSign * 0.3 * size * 20 * std::sin(a);
        } else {
            s.currentY -= 0.001 * size * 20 * std::cos(a);
            s.currentX += 0.001 * size * 20 * std::sin(a);
        }
        return 2;
    }
    case u'U': {
        FlushTextBuffer(w);
        const double size = s.font.size;
        r.supX = s.currentX;
        r.supY = s.currentY;
        r.supSize = size;
        const double reduced = platform::Int(0.7 * size);
        s.font.size = reduced;
        // How far to rise depends on the alignment: at 10 points the script has 7, which rises 7 *
        // 0.2 * 20 = 28 twips with left-top alignment and 140 with the others.
        const double k = top ? 0.2 : 1.0;
        s.currentY -= reduced * k * 20 * std::cos(a);
        s.currentX += reduced * k * 20 * std::sin(a);
        return 2;
    }
    case u'P': {
        const int value = Argument(text, at + 2, 3);
        FlushTextBuffer(w);
        r.savedLineSpacing = s.lineSpacing;
        // 999 stands for the report's default spacing.
        s.lineSpacing = value == 999 ? w.DefaultLineSpacing : value;
        MeasureLinePitch(w);
        return 5;
    }
    case u'Z': {
        const int value = Argument(text, at + 2, 2);
        FlushTextBuffer(w);
        r.savedSize = static_cast<int>(platform::Round(s.font.size));
        s.font.size = value;
        return 4;
    }
    case u'C': {
        const int value = Argument(text, at + 2, 2);
        FlushTextBuffer(w);
        r.savedColor = s.textColor;
        s.textColor = ColorByIndex(w, value);
        return 4;
    }
    case u'F': {
        const int value = Argument(text, at + 2, 1);
        FlushTextBuffer(w);
        r.savedFont = s.font.name;
        s.font.name = FontNameByCode(value);
        return 3;
    }
    case u'R': {
        const int value = text.mid(at + 2, 1).toInt();
        // A missing or invalid class digit leaves "\R" in the text, and class 0 makes the matching
        // closer print as text too.
        if (value < 1 || value > 9) {
            r.pending += QStringLiteral("\\R");
            r.rootClass = 0;
            return 2;
        }
        FlushTextBuffer(w);
        r.rootX = s.currentX;
        if (!top)
            s.currentY -= s.font.size * 20;
        r.rootY = s.currentY;
        r.rootClass = value;
        return 3;
    }
    case u'/':
    case u'|':
    case u'T': {
        FlushTextBuffer(w);
        double width = 0;
        // The construct functions get the text after the two command characters and return how
        // much of it they used, closer included.
        const QString rest = text.mid(at + 2);
        const int used = d == u'/'   ? PrintFraction(w, rest, false, width)
                         : d == u'|' ? PrintStacked(w, rest, false, width)
                                     : PrintIntegral(w, rest, false, width);
        return 2 + used;
    }
    // An unknown command is dropped with its letter. A lone backslash at the end also counts as
    // two characters, which merely ends the caller's loop.
    default: return 2;
    }
}

void Interpret(ReportWriter& w, const QString& text, bool raw)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        // Raw text keeps backslashes and percent signs as characters, but user-defined characters
        // still switch to the symbol font.
        if (raw || (c != u'\\' && c != u'%')) {
            if (platform::IsUserDefinedChar(c))
                PrintUserChar(w, c);
            else
                w.richText.pending += c;
            ++i;
        } else if (c == u'%') {
            Closer(w, i + 1 < text.size() ? text.at(i + 1) : QChar());
            i += 2;
        } else {
            i += Opener(w, text, i);
        }
    }
}

void PrintLine(ReportWriter& w, const QString& text, int indent, int mode)
{
    // The mode is read digit by digit and its sign is ignored. Ones: 1 interprets the text, 2
    // first discards what is pending. Tens: 1 prints the buffer as a paragraph. Hundreds: 1
    // empties the buffer. Thousands: nonzero takes the text raw. So 1 only adds to the line, 111
    // prints a complete line, and 110 ends the line without new text.
    const int m = std::abs(mode);
    int ones = m % 10;
    const int tens = m / 10 % 10;
    const int hundreds = m / 100 % 10;
    const int thousands = m / 1000 % 10;
    RichTextState& r = w.richText;
    if (ones == 2) {
        r.pending.clear();
        r.lineHang = {};
        ones = 1;
    }
    if (indent > 0)
        r.pending += QString(indent, u' ');
    if (ones == 1) {
        // Only the start of a line is moved; once text is pending, the line's height on the page
        // is already settled.
        if (r.pending.trimmed().isEmpty() && text.contains(QStringLiteral("\\/")))
            KeepNumeratorInFrame(w);
        Interpret(w, text, thousands != 0);
    }
    if (tens == 1) {
        const QString line = r.pending;
        r.pending.clear();
        // Handing the hang over also clears it, so the next line starts with nothing below it.
        const RichTextState::LineHang hang = std::exchange(r.lineHang, {});
        r.paragraphHangsTo = hang.to;
        w.Printer().PrintParagraph(line);
        // A fraction with old units stacked under the line takes the height of both.
        if (hang.fraction && hang.stacked)
            w.State().currentY = std::max(w.State().currentY, hang.to);
    }
    if (hundreds == 1)
        r.pending.clear();
}

// A line that starts a paragraph and hangs parts above or below itself (a fraction, a stacked pair, an
// integral's limits). Its height is known only once it is laid out, wrapped lines and what hangs under its
// parts included, so it is tried where it stands.
bool HangsParts(const RichTextState& r, const QString& text, int mode)
{
    const int m = std::abs(mode);
    const int ones = m % 10;
    const bool startsParagraph = ones == 2 || (ones == 1 && r.pending.trimmed().isEmpty());
    // Raw text is excluded because its backslashes open no constructs, and so is a call that does
    // not end the paragraph, since its line is not complete yet.
    return startsParagraph && m / 10 % 10 == 1 && m / 1000 % 10 == 0 &&
           (text.contains(QStringLiteral("\\/")) || text.contains(QStringLiteral("\\|")) ||
            text.contains(QStringLiteral("\\T")));
}

}  // namespace

void PrintRichText(ReportWriter& w, const QString& text, int indent, int mode)
{
    // Every printed text is a point where a cancel can take effect, so callers must expect this
    // call to throw.
    CheckCancel(w);
    if (w.dialect.trace)
        w.dialect.trace(text);
    RichTextState& r = w.richText;
    // Parts printed while a line is being tried come back through here; they go straight on,
    // because only the outer line may be taken back.
    if (r.tryingLine || !HangsParts(r, text, mode)) {
        PrintLine(w, text, indent, mode);
        return;
    }
    // A line is never split over pages: one that began on this page and reached the next is taken back
    // and printed whole on the next page. A line that already starts at the page's top stays where it is.
    platform::ReportCanvas& p = w.Printer();
    // Half a twip of tolerance absorbs rounding. Retrying from the top of a page would gain no
    // room.
    const bool atTop = w.State().currentY <= w.State().marginTop + 0.5;
    const platform::ReportCanvas::Mark mark = p.MarkHere();
    // The first attempt changes the buffer, the saved values and possibly the tab. The second has
    // to start from the same state, or pending text and counters would be applied twice.
    const RichTextState before = r;
    const std::int32_t tab = w.RememberedTabX;
    r.tryingLine = true;
    // Clears the flag on leaving the function, including when a cancel or a bad argument throws
    // out of PrintLine; a flag left on would switch off the whole-line handling from then on.
    const struct EndTrying {
        bool& on;
        ~EndTrying() { on = false; }
    } endTrying{r.tryingLine};
    PrintLine(w, text, indent, mode);
    if (!atTop && p.SpansPages(mark)) {
        p.Rewind(mark);
        r = before;
        // The copy was taken while the flag was still off, so restoring it switched the flag off
        // as well.
        r.tryingLine = true;
        w.RememberedTabX = tab;
        BreakReportPage(w);
        PrintLine(w, text, indent, mode);
    }
}

void FlushTextBuffer(ReportWriter& w)
{
    RichTextState& r = w.richText;
    if (r.pending.isEmpty())
        return;
    platform::CanvasState& s = w.State();
    const double x = s.currentX;
    const double y = s.currentY;
    const QString text = r.pending;
    r.pending.clear();
    w.Printer().PrintText(text);
    // The width advanced along X is turned into the direction of the text: 300 twips at 90 degrees
    // leave X where it was and move Y up by 300.
    if (s.textAngle >= 1) {
        const double advance = s.currentX - x;
        const double a = AngleRad(s);
        s.currentX = x + advance * std::cos(a);
        s.currentY = y - advance * std::sin(a);
    }
}

std::int32_t MeasureRichText(ReportWriter& w, const QString& text, int inTwips, std::optional<double> size)
{
    platform::CanvasState& s = w.State();
    RichTextState& r = w.richText;
    const platform::FontSpec callerFont = s.font;
    // Measured before the size override, so a result in cells counts the caller's own half-width
    // cells whatever size is being measured.
    const double cellWidth = w.Printer().TextWidth(QStringLiteral("T"));
    if (size)
        s.font.size = *size;
    double width = 0;
    QString run;
    // Adds the collected run at the font now in force. It must run before a font change, or the
    // run would be measured in the wrong font.
    auto addRun = [&] {
        width += w.Printer().TextWidth(run);
        run.clear();
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != u'\\' && c != u'%') {
            if (platform::IsUserDefinedChar(c)) {
                addRun();
                const QString name = s.font.name;
                s.font.name = name.contains(QStringLiteral("ゴシ")) ? QStringLiteral("Vessor Gothic")
                                                                    : QStringLiteral("Vessor Mincho");
                width += w.Printer().TextWidth(QString(c));
                s.font.name = name;
            } else {
                run += c;
            }
            ++i;
            continue;
        }
        const QChar d = i + 1 < text.size() ? text.at(i + 1) : QChar();
        int used = 2;
        if (c == u'%') {
            switch (d.unicode()) {
            case u'%': run += u'%'; break;
            case u'H':
                addRun();
                s.font.bold = false;
                break;
            case u'I':
                addRun();
                s.font.italic = false;
                break;
            case u'F':
                addRun();
                s.font.name = r.measureFont;
                break;
            case u'Z':
                addRun();
                s.font.size = r.measureSize;
                break;
            case u'L':
                addRun();
                s.font.size = r.measureSubSize;
                break;
            case u'U':
                addRun();
                s.font.size = r.measureSupSize;
                break;
            case u'l':
                // The size goes back before the run is added, unlike at "%L": the cell-aligned
                // closers advance by full-size cells, so the run is measured at full size.
                s.font.size = r.measureSubSize;
                addRun();
                break;
            case u'u':
                s.font.size = r.measureSupSize;
                addRun();
                break;
            default: break;
            }
        } else {
            switch (d.unicode()) {
            case u'\\': run += u'\\'; break;
            case u'_':
                // A horizontal move counts towards the width and may reduce it.
                width += Mm(Argument(text, i + 2, 2));
                used = 4;
                break;
            // Raises, line spacing, colours and root signs add no width of their own; only their
            // arguments are skipped.
            case u'^': used = 2 + w.dialect.raiseArgWidth; break;
            case u'P': used = 5; break;
            case u'C': used = 4; break;
            case u'R': used = 3; break;
            case u'H':
                addRun();
                s.font.bold = true;
                break;
            case u'I':
                addRun();
                s.font.italic = true;
                break;
            case u'F':
                addRun();
                // Measuring has its own saved values, because it also runs in the middle of
                // printing, when the slots used by Closer may be occupied.
                r.measureFont = s.font.name;
                s.font.name = FontNameByCode(Argument(text, i + 2, 1));
                used = 3;
                break;
            case u'Z':
                addRun();
                r.measureSize = s.font.size;
                s.font.size = Argument(text, i + 2, 2);
                used = 4;
                break;
            case u'L':
                addRun();
                r.measureSubSize = s.font.size;
                s.font.size = platform::Int(0.85 * s.font.size);
                break;
            case u'U':
                addRun();
                r.measureSupSize = s.font.size;
                s.font.size = platform::Int(0.6 * s.font.size);
                break;
            case u'/':
            case u'|':
            case u'T': {
                addRun();
                double constructWidth = 0;
                const QString rest = text.mid(i + 2);
                // With measureOnly the construct functions return before they print or move
                // anything.
                used = 2 + (d == u'/'   ? PrintFraction(w, rest, true, constructWidth)
                            : d == u'|' ? PrintStacked(w, rest, true, constructWidth)
                                        : PrintIntegral(w, rest, true, constructWidth));
                width += constructWidth;
                break;
            }
            default: break;
            }
        }
        i += used;
    }
    addRun();
    // Commands left open in the text must not change the caller's font.
    s.font.size = callerFont.size;
    s.font.name = callerFont.name;
    s.font.bold = callerFont.bold;
    s.font.italic = callerFont.italic;
    if (inTwips != 0)
        return static_cast<std::int32_t>(std::lround(width));
    // Rounded up to whole cells: with a cell of 100 twips, 301 twips need 4. The small subtraction
    // keeps an exact 300 from becoming 4 through floating-point error.
    return static_cast<std::int32_t>(std::ceil(width / cellWidth - 1e-9));
}

int PrintFraction(ReportWriter& w, const QString& rest, bool measureOnly, double& width)
{
    int consumed = 0;
    const QStringList parts = ConstructParts(rest, QStringLiteral("%/"), consumed);
    const QString a = Part(parts, 0);
    const QString b = Part(parts, 1);
    const double wa = MeasureRichText(w, a, 1);
    const double wb = MeasureRichText(w, b, 1);
    platform::ReportCanvas& p = w.Printer();
    const double dash = p.TextWidth(QStringLiteral("─"));
    // The bar consists of whole dash characters and is at least 30 twips wider than the wider
    // part. Parts of 500 and 300 with a dash of 200 give 530 / 200, so 3 dashes and a width of
    // 600; the parts then start 50 and 150 twips in.
    const int count = static_cast<int>(std::ceil((std::max(wa, wb) + 30) / dash));
    const QString bar(count, QChar(u'─'));
    width = p.TextWidth(bar);
    if (measureOnly)
        return consumed;
    platform::CanvasState& s = w.State();
    const double x0 = s.currentX;
    const double y0 = s.currentY;
    // The numerator's height sets both offsets, so the two parts lie at equal distances above and
    // below the line.
    const double h = GlyphHeight(w, a);
    s.currentX = x0 + (width - wa) / 2;
    s.currentY = y0 - 0.6 * h;
    PrintPart(w, a);
    s.currentX = x0 + (width - wb) / 2;
    s.currentY = y0 + 0.6 * h;
    PrintLowerPart(w, b, y0, false);
    // Printing the parts moved the position. The bar goes last and in mode 1, so it joins the
    // line's buffer and the text after the fraction follows it directly.
    s.currentX = x0;
    s.currentY = y0;
    PrintRichText(w, bar, 0, 1);
    return consumed;
}

int PrintStacked(ReportWriter& w, const QString& rest, bool measureOnly, double& width)
{
    int consumed = 0;
    const QStringList parts = ConstructParts(rest, QStringLiteral("%|"), consumed);
    const QString a = Part(parts, 0);
    const QString b = Part(parts, 1);
    const double wa = MeasureRichText(w, a, 1);
    // Only the upper text takes room in the line. A wider lower text sticks out on both sides: 500
    // under 300 starts 100 twips to the left.
    width = wa;
    if (measureOnly)
        return consumed;
    const double wb = MeasureRichText(w, b, 1);
    platform::CanvasState& s = w.State();
    const double x0 = s.currentX;
    const double y0 = s.currentY;
    s.currentX = x0 + (wa - wb) / 2;
    s.currentY = y0 + 1.1 * GlyphHeight(w, a);
    // The lower text goes first as a paragraph of its own; the upper one then stays in the line's
    // buffer, and the following text continues after it.
    PrintLowerPart(w, b, y0, true);
    s.currentX = x0;
    s.currentY = y0;
    PrintRichText(w, a, 0, 1);
    return consumed;
}

int PrintIntegral(ReportWriter& w, const QString& rest, bool measureOnly, double& width)
{
    int consumed = 0;
    const QStringList parts = ConstructParts(rest, QStringLiteral("%T"), consumed);
    platform::ReportCanvas& p = w.Printer();
    platform::CanvasState& s = w.State();
    const QString sign = QStringLiteral("∫");
    const double size = s.font.size;
    const double f = GlyphHeight(w, sign);
    bool ok = false;
    // The parts are the sign's size in points, the upper limit and the lower limit. Unlike a
    // missing limit, a missing size is an error.
    const double signSize = Part(parts, 0).trimmed().toDouble(&ok);
    if (!ok)
        throw platform::VbError(platform::kErrTypeMismatch);
    s.font.size = signSize;
    const double bigH = GlyphHeight(w, sign);
    const double bigW = p.TextWidth(sign);
    s.font.size = size;
    // The sign is drawn a quarter of its width further left, so it takes three quarters in the
    // line. The limits are not counted, and the text that follows starts there however long they
    // are.
    width = 0.75 * bigW;
    if (measureOnly)
        return consumed;
    // Half the extra height centres the enlarged sign on the line: a sign of 400 in a line of 200
    // starts 100 twips higher.
    const double m = (bigH - f) / 2;
    const double x0 = s.currentX;
    const double y0 = s.currentY;
    s.font.size = signSize;
    s.currentX = x0 - bigW / 4;
    s.currentY = y0 - m;
    p.PrintText(sign);
    s.font.size = 0.8 * size;
    s.currentX = x0 + bigW / 2.5;
    s.currentY = y0 - m;
    PrintPart(w, Part(parts, 1));
    const QString lower = Part(parts, 2);
    s.currentX = x0 + bigW / 2.5;
    s.currentY = y0 + m + 0.6 * GlyphHeight(w, lower);
    PrintPart(w, lower);
    // Printing the limits moved the position, so the line's own position and size are set again.
    s.currentX = x0 + 0.75 * bigW;
    s.currentY = y0;
    s.font.size = size;
    return consumed;
}

void PrintRootSign(ReportWriter& w, int heightClass, double startX, double startY, double endX)
{
    platform::ReportCanvas& p = w.Printer();
    platform::CanvasState& s = w.State();
    const platform::CanvasState saved = s;
    const double h = p.TextHeight(QStringLiteral("A")) / 2;
    // The class sets how far the bar rises above the start, with h as half a letter's height: for
    // h = 100, class 1 rises 30 twips and class 2 rises 280.
    const double top = heightClass == 1 ? startY - 0.3 * h : startY - 1.4 * heightClass * h;
    s.pen.style = platform::PenStyle::Solid;
    s.pen.width = 0;
    p.DrawLine(startX, startY + 1.2 * h, startX + h / 2, startY + 1.2 * h);
    // Only the short downstroke is heavy; the lead-in, the rise and the bar are hairlines.
    s.pen.width = 18;
    p.DrawLine(startX + h / 2, startY + 1.2 * h, startX + h, startY + 2 * h);
    s.pen.width = 0;
    p.DrawLine(startX + h, startY + 2 * h, startX + 2 * h, top);
    p.DrawLine(startX + 2 * h, top, endX, top);
    s = saved;
}

void DrawTextBox(ReportWriter& w, double startX, double startY, double endX, const QString& text)
{
    platform::ReportCanvas& p = w.Printer();
    platform::CanvasState& s = w.State();
    const platform::BrushSpec brush = s.brush;
    const platform::PenSpec pen = s.pen;
    s.brush.style = platform::BrushStyle::Transparent;
    s.pen.style = platform::PenStyle::Solid;
    s.pen.color = s.textColor;
    // With left-top alignment the box extends down from the start. Otherwise the start is taken as
    // the text's lower edge, and at 10 points the box runs from 20 twips below it to 220 above.
    if (s.textAlign == platform::TextAlign::LeftTop) {
        p.DrawRectangle(startX - 20, startY - 20, endX + 20, startY + p.TextHeight(text) + 20);
    } else {
        p.DrawRectangle(startX - 20, startY + 20, endX + 20, startY + 20 - s.font.size * 20 - 40);
    }
    s.brush = brush;
    s.pen = pen;
}

QString FontNameByCode(int code)
{
    switch (code) {
    case 1: return QStringLiteral("ＭＳ ゴシック");
    case 2: return QStringLiteral("ＭＳ Ｐ明朝");
    case 3: return QStringLiteral("ＭＳ Ｐゴシック");
    case 4: return QStringLiteral("Arial");
    case 5: return QStringLiteral("Century");
    case 6: return QStringLiteral("ＤＦPOP体");
    case 7: return QStringLiteral("Wingdings");
    case 8: return QStringLiteral("Vessor Mincho");
    case 9: return QStringLiteral("Vessor Gothic");
    // Code 0 ends up here as well, so "\F0" selects the report's default font.
    default: return QStringLiteral("ＭＳ 明朝");
    }
}

QRgb ReportPaletteColor(int index, bool colorOutput)
{
    // Without colour output a few indices keep a light or grey tone and the rest turn black,
    // including white (7), so text in a colour stays readable.
    if (!colorOutput) {
        switch (index) {
        case 8: return qRgb(64, 64, 64);
        case 15:
        case 29:
        case 30: return qRgb(192, 192, 192);
        case 16: return qRgb(128, 128, 128);
        case 24: return qRgb(224, 224, 208);
        default: return qRgb(0, 0, 0);
        }
    }
    switch (index) {
    case 1: return qRgb(0, 0, 255);
    case 2: return qRgb(0, 255, 0);
    case 3: return qRgb(0, 255, 255);
    case 4: return qRgb(255, 0, 0);
    case 5: return qRgb(255, 0, 255);
    case 6: return qRgb(255, 255, 0);
    case 7: return qRgb(255, 255, 255);
    case 8: return qRgb(64, 64, 64);
    case 9: return qRgb(0, 0, 128);
    case 10: return qRgb(0, 128, 0);
    case 11: return qRgb(0, 128, 128);
    case 12: return qRgb(128, 0, 0);
    case 13: return qRgb(128, 0, 128);
    case 14: return qRgb(128, 128, 0);
    case 15: return qRgb(192, 192, 192);
    case 16: return qRgb(128, 128, 128);
    case 18: return qRgb(0, 64, 0);
    case 19: return qRgb(0, 64, 64);
    case 20: return qRgb(64, 0, 0);
    case 22: return qRgb(64, 64, 0);
    case 24: return qRgb(224, 224, 208);
    case 29: return qRgb(160, 192, 240);
    case 81: return qRgb(112, 64, 0);
    // Indices without an entry, such as 17 or 21, print black.
    default: return qRgb(0, 0, 0);
    }
}

QRgb ColorByIndex(const ReportWriter& w, int index)
{
    // A dialect may bring its own palette; it receives the colour setting too and has to handle
    // output without colour itself.
    return (w.dialect.colorByIndex ? w.dialect.colorByIndex : ReportPaletteColor)(index, w.ColorOutput);
}

void SetReportFont(ReportWriter& w, int size, int colourIndex, const QString& name, std::optional<bool> bold,
                   std::optional<bool> italic)
{
    // -1, an absent value and an empty name each mean "leave as it is", so a caller can change one
    // property alone. Nothing is saved here; the new settings last until something changes them.
    platform::CanvasState& s = w.State();
    if (size != -1)
        s.font.size = size;
    if (colourIndex != -1)
        s.textColor = ColorByIndex(w, colourIndex);
    if (bold)
        s.font.bold = *bold;
    if (italic)
        s.font.italic = *italic;
    if (!name.isEmpty())
        s.font.name = name;
}

}  // namespace report
