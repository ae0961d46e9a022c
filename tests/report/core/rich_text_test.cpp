#include "report/core/rich_text.h"

#include "platform/vb/vb_error.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace report {
namespace {

using testing::ExpectGolden;
using testing::ReportFixture;

struct MarkupCase {
    const char* name;
    std::vector<const char16_t*> lines;
};

const QChar kEll(0xE020);

// Every construct of the markup, printed line by line with mode 111 on a fresh page.
const MarkupCase kCases[] = {
    {"plain", {u"計算書 ABC 123"}},
    {"subscript", {u"Ｋ\\La%L＝0.5", u"ｈ\\L1%l＝2"}},
    {"superscript", {u"m\\U2%U/s", u"m\\U2%u/s"}},
    {"fraction", {u"ａ＝ \\/3π\\U2%U－16 ~π\\U2%U－8%/ ＝ 7.279\\P240", u"%P次の行"}},
    {"stacked", {u"σ＝\\|12.5 N/mm²~(127.4 kgf/cm²)%| ≦ 140"}},
    {"integral", {u"Ｓ\\L(χ)%L＝ Ｒ\\Li%L － \\T22~χ~0%TP\\L(χ)%Ldχ\\P280", u"%P次の行"}},
    {"root", {u"\\R1   2ab%R ＝ 4.0", u"\\R2   \\/a~b%/%R", u"\\R0x %R"}},
    {"box", {u"\\F1\\B計画平面図%B%F"}},
    {"overbar", {u"\\Eσ%E＝ 10"}},
    {"styles", {u"\\H太字%H \\I斜体%I \\D下線%D \\S取消%S 標準"}},
    {"font", {u"\\F1ゴシック%F明朝 \\F4Arial%F \\F3Ｐゴシック%F"}},
    {"size", {u"\\Z08●%Z 10pt \\Z14大%Z 10pt"}},
    {"colour", {u"\\C04out%C \\C01ok%C \\C19見出し%C 黒"}},
    {"spacing", {u"\\P200行間２００", u"%P次の行", u"\\P999既定", u"次の行"}},
    {"moves", {u"A\\_20B\\_-5C\\^10D\\^-5E"}},
    {"tab", {u"長さ\\: ＝ 1.000", u"幅\\; ＝ 2.000"}},
    {"literals", {u"100%% \\\\ 50%%"}},
    {"unknown", {u"A\\QB%QC%R D"}},
    {"line_break", {u"一行目\\n二行目"}},
};

TEST(PrintRichText, GoldenDumpsOfEveryConstruct)
{
    for (const MarkupCase& c : kCases) {
        ReportFixture f;
        f.Begin();
        for (const char16_t* line : c.lines)
            PrintRichText(f.w, QString::fromUtf16(line), 0, 111);
        ExpectGolden(QStringLiteral("markup_%1.txt").arg(QLatin1String(c.name)), f.Dump());
    }
}

// A spacing command at the end of a line makes room for the construct on the next line: the construct's
// parts keep their offsets from the glyph height, so each line's text stays clear of the one above.
TEST(PrintRichText, ConstructsAfterASpacingCommandStayClearOfTheLineAbove)
{
    const struct {
        const char* name;
        std::vector<const char16_t*> lines;
    } cases[] = {
        {"fraction after fraction", {u"ａ＝ \\/3π－16 ~π－8%/ ＝ 7.279\\P240", u"ｂ＝ \\/ π－16 ~π－8%/ ＝ -3.279"}},
        {"fraction after text", {u"次式で表わされる。\\P180", u"Ｍ＝ α\\/1~ｌ%/φ ＋ Ｃ\\P240"}},
        {"stacked after fraction", {u"ａ＝ \\/1~2%/\\P200", u"σ＝\\|12.5~(127.4)%|"}},
        {"integral after text", {u"断面力は\\P280", u"Ｓ＝ \\T22~χ~0%TＰdχ\\P999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture f;
        f.Begin();
        std::vector<std::pair<double, double>> lines;  // top and bottom of the printed text of each call
        for (const char16_t* line : c.lines) {
            const size_t first = f.canvas.Document().pages[0].items.size();
            PrintRichText(f.w, QString::fromUtf16(line), 0, 111);
            const auto& items = f.canvas.Document().pages[0].items;
            double top = 1e9, bottom = -1e9;
            for (size_t i = first; i < items.size(); ++i) {
                const auto* t = std::get_if<platform::TextItem>(&items[i]);
                if (!t || t->text.trimmed().isEmpty())
                    continue;
                top = std::min(top, t->topLeft.y());
                bottom = std::max(bottom, t->topLeft.y() + t->height);
            }
            lines.emplace_back(top, bottom);
        }
        EXPECT_GE(lines[1].first + 0.5, lines[0].second);
    }
}

// The parts a line hangs under itself (denominators, old units stacked under a value) keep the lines that
// follow clear of them: a wrapped or broken line of the same paragraph always, the next paragraph when the
// line holds both a fraction and a stacked pair. A fraction alone and a break that only ends the paragraph
// keep the ordinary pitch, which the chapters plan their spacing with.
TEST(PrintRichText, LinesAfterWhatALineHangsUnderItself)
{
    const QString both = QStringLiteral("σc＋\\/σbcy~(1－σc/σeay)%/＝\\|135.22 N/mm²~(1352.2 kgf/cm²)%|");
    const QString fraction = QStringLiteral("ｋ＝ \\/1~0.3%/･α･Ｅo");
    const QString value = QStringLiteral(" 4037 kN/m³ (0.3959 kgf/cm³)");
    const struct {
        const char* name;
        QString text;
        bool clear;  // the text after the first line stands below the hung parts, else one pitch lower
        int rightMarginTw;
    } cases[] = {
        {"paragraph after a fraction with stacked old units", both, true, 1134},
        {"paragraph after a fraction alone", fraction, false, 1134},
        {"line break with text after it", fraction + QStringLiteral("\\n＝") + value, true, 1134},
        {"line break that ends the paragraph", fraction + QStringLiteral("\\n"), false, 1134},
        {"wrapped value", fraction + QStringLiteral(" ＝") + value + value + value, true, 6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture f;
        f.w.options.page.PRRgtMgn = c.rightMarginTw * 25.4 / 1440;
        f.Begin();
        // Below the page's first line, which starts lower for a fraction's numerator.
        f.w.State().currentY += f.w.LinePitchTw;
        const double y0 = f.w.State().currentY;
        PrintRichText(f.w, c.text, 0, 111);
        PrintRichText(f.w, QStringLiteral("次の行"), 0, 111);
        double hung = 0;     // the bottom of the parts under the first line: denominators, stacked old units
        double after = 1e9;  // the top of the first other text below the first line
        for (const auto& item : f.canvas.Document().pages[0].items) {
            const auto* t = std::get_if<platform::TextItem>(&item);
            if (!t || t->text.trimmed().isEmpty() || t->topLeft.y() < y0 + 1)
                continue;
            if (t->text == QStringLiteral("0.3") || t->text.startsWith(QStringLiteral("(1")))
                hung = std::max(hung, t->topLeft.y() + t->height);
            else
                after = std::min(after, t->topLeft.y());
        }
        ASSERT_GT(hung, 0);
        if (c.clear)
            EXPECT_GE(after + 0.5, hung);
        else
            EXPECT_NEAR(after - y0, f.w.LinePitchTw * (c.text.endsWith(QStringLiteral("\\n")) ? 2 : 1), 1);
    }
}

// A fraction's numerator stands above its line: a line that starts a page, on a fresh page or broken there
// from the foot of the last one, keeps it inside the frame.
TEST(PrintRichText, FractionOnAPagesFirstLineStaysInsideTheFrame)
{
    const struct {
        const char* name;
        bool atFoot;  // printed where the page's lines are used up, else at the top of a fresh page
        int page;     // the page it lands on
    } cases[] = {{"fresh page", false, 0}, {"foot of a full page", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture f;
        f.Begin();
        platform::CanvasState& s = f.w.State();
        s.currentY = s.marginTop + (c.atFoot ? f.w.LinesPerPage : 0) * f.w.LinePitchTw;
        PrintRichText(f.w, QStringLiteral("ｋ＝ \\/1~0.3%/･α･Ｅo ＝ 4037"), 0, 111);
        const auto& pages = f.canvas.Document().pages;
        ASSERT_EQ(pages.size(), static_cast<size_t>(c.page + 1));
        int texts = 0;
        for (const auto& item : pages[static_cast<size_t>(c.page)].items) {
            if (const auto* t = std::get_if<platform::TextItem>(&item)) {
                ++texts;
                EXPECT_GE(t->topLeft.y() + 0.5, s.marginTop) << t->text.toStdString();
            }
        }
        EXPECT_GE(texts, 4);
    }
}

// A line whose own row still fits at the page's foot but whose parts hang below it (a denominator, old units
// stacked under a value, the rest of a formula after a break) moves to the next page whole; a line that fits
// keeps its place.
TEST(PrintRichText, ALineIsNeverSplitOverPages)
{
    const struct {
        const char* name;
        QString text;
        bool moves;
    } cases[] = {
        {"fraction", QStringLiteral("σ＝ \\/Ｍ~Ｚ%/ ＝ 83.68"), true},
        {"stacked old units", QStringLiteral("σ＝\\|12.5 N/mm²~(127.4 kgf/cm²)%| ≦ 140"), true},
        {"formula over a break", QStringLiteral("Ｋh＝ \\/1~0.3%/･α･Ｅo\\n＝ \\|4037 kN/m³~(0.4117 kgf/cm³)%|"), true},
        {"fraction with room for it", QStringLiteral("σ＝ \\/Ｍ~Ｚ%/ ＝ 83.68"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture f;
        f.Begin();
        platform::CanvasState& s = f.w.State();
        const double bottom = f.canvas.PageHeight() - s.marginBottom;
        // The line's own row fits; what hangs under it does not, unless the line is given a few rows more.
        s.currentY = bottom - (c.moves ? 1.2 : 4) * f.w.LinePitchTw;
        PrintRichText(f.w, c.text, 0, 111);
        const auto& pages = f.canvas.Document().pages;
        ASSERT_EQ(pages.size(), c.moves ? 2u : 1u);
        for (size_t page = 0; page < pages.size(); ++page) {
            int texts = 0;
            for (const auto& item : pages[page].items) {
                if (const auto* t = std::get_if<platform::TextItem>(&item)) {
                    ++texts;
                    EXPECT_GE(t->topLeft.y() + 0.5, s.marginTop) << t->text.toStdString();
                    EXPECT_LE(t->topLeft.y() + t->height, bottom + 0.5) << t->text.toStdString();
                }
            }
            EXPECT_EQ(texts > 0, page + 1 == pages.size()) << "page " << page + 1;
        }
    }
}

TEST(PrintRichText, UserDefinedCharactersPrintInTheSymbolFontOfTheLine)
{
    ReportFixture f;
    f.Begin();
    PrintRichText(f.w, QStringLiteral("ｌ＝") + kEll + QStringLiteral("\\F1 ｌ＝") + kEll + QStringLiteral("後%F後"), 0,
                  111);
    ExpectGolden(QStringLiteral("markup_user_chars.txt"), f.Dump());
    const auto& items = f.canvas.Document().pages[0].items;
    std::vector<std::pair<QString, QString>> runs;
    for (const auto& item : items) {
        if (const auto* t = std::get_if<platform::TextItem>(&item))
            runs.emplace_back(t->text, t->font.name);
    }
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[1], std::make_pair(QStringLiteral("ℓ"), QStringLiteral("Vessor Mincho")));
    EXPECT_EQ(runs[3], std::make_pair(QStringLiteral("ℓ"), QStringLiteral("Vessor Gothic")));
    EXPECT_EQ(runs[4].second, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(runs[5].second, QStringLiteral("ＭＳ 明朝"));
}

TEST(PrintRichText, SuperscriptIsSevenTenthsAndClosersPlaceTheFollowingText)
{
    ReportFixture f;
    f.Begin();
    const double x0 = f.w.State().currentX;
    PrintRichText(f.w, QStringLiteral("\\U2%U"), 0, 1);
    EXPECT_EQ(f.w.State().font.size, 10);
    const double afterUpper = f.w.State().currentX;
    PrintRichText(f.w, QStringLiteral("\\U2%u"), 0, 1);
    const double afterLower = f.w.State().currentX;
    const auto& items = f.canvas.Document().pages[0].items;
    const auto& two = std::get<platform::TextItem>(items.at(0));
    EXPECT_EQ(two.font.size, 7);
    EXPECT_NEAR(afterUpper - x0, two.width, 1e-6);
    EXPECT_NEAR(afterLower - afterUpper, f.canvas.TextWidth(QStringLiteral("T")), 1e-6);
}

TEST(PrintRichText, ModeDigitsControlPendingTextAndOutput)
{
    ReportFixture f;
    f.Begin();
    const double y0 = f.w.State().currentY;
    PrintRichText(f.w, QStringLiteral("前半"), 0, 1);
    EXPECT_EQ(f.w.State().currentY, y0);
    PrintRichText(f.w, QStringLiteral("後半"), 2, 111);
    EXPECT_GT(f.w.State().currentY, y0);
    PrintRichText(f.w, QStringLiteral("捨てる"), 0, 1);
    PrintRichText(f.w, QStringLiteral("新しい"), 0, 112);
    PrintRichText(f.w, QStringLiteral("\\H100%%"), 0, 1111);
    std::vector<QString> texts;
    for (const auto& item : f.canvas.Document().pages[0].items) {
        if (const auto* t = std::get_if<platform::TextItem>(&item))
            texts.push_back(t->text);
    }
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("前半  後半"), QStringLiteral("新しい"),
                                           QStringLiteral("\\H100%%")}));
    EXPECT_TRUE(f.w.richText.pending.isEmpty());
}

TEST(PrintRichText, CancelRaises1300AtTheNextLineAndKeepsThePendingText)
{
    struct Cancelling : platform::JobContext {
        bool cancel = false;
        int yields = 0;
        void Yield() override { ++yields; }
        bool CancelRequested() const override { return cancel; }
    } job;
    ReportFixture f;
    f.w.job = &job;
    f.Begin();
    PrintRichText(f.w, QStringLiteral("途中"), 0, 1);
    job.cancel = true;
    try {
        PrintRichText(f.w, QStringLiteral("次"), 0, 111);
        FAIL() << "no error";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), 1300);
    }
    EXPECT_TRUE(f.w.CalcCancelFlag);
    EXPECT_EQ(f.w.richText.pending, QStringLiteral("途中"));
    EXPECT_GT(job.yields, 0);
}

TEST(MeasureRichText, MeasuresAsPrintedAndLeavesTheFontAlone)
{
    ReportFixture f;
    f.Begin();
    f.w.State().font.bold = true;
    const platform::FontSpec before = f.w.State().font;
    const int marked = MeasureRichText(f.w, QStringLiteral("\\F1外枠の断面力%F"), 1);
    f.w.State().font.name = QStringLiteral("ＭＳ ゴシック");
    const int plain = MeasureRichText(f.w, QStringLiteral("外枠の断面力"), 1);
    f.w.State().font.name = before.name;
    EXPECT_EQ(marked, plain);
    EXPECT_EQ(f.w.State().font, before);

    const struct {
        const char16_t* text;
        double expected;  // twips, from the canvas's own measuring
    } cases[] = {
        {u"AB\\_20C", f.canvas.TextWidth(QStringLiteral("ABC")) + 2 * 1440 / 25.4},
        {u"\\Z12AB%ZCD", 0},
        {u"100%%", f.canvas.TextWidth(QStringLiteral("100%"))},
    };
    for (const auto& c : cases) {
        double expected = c.expected;
        if (expected == 0) {
            platform::FontSpec big = f.w.State().font;
            f.w.State().font.size = 12;
            expected = f.canvas.TextWidth(QStringLiteral("AB"));
            f.w.State().font = big;
            expected += f.canvas.TextWidth(QStringLiteral("CD"));
        }
        EXPECT_NEAR(MeasureRichText(f.w, QString::fromUtf16(c.text), 1), expected, 1)
            << QString::fromUtf16(c.text).toStdString();
    }
    const int cells = MeasureRichText(f.w, QStringLiteral("TTT"), 0);
    EXPECT_EQ(cells, 3);
    EXPECT_EQ(MeasureRichText(f.w, QStringLiteral("TTT"), 1, 20),
              std::lround(2 * f.canvas.TextWidth(QStringLiteral("TTT"))));
}

TEST(ColorByIndex, PaletteWithAndWithoutColourOutput)
{
    ReportFixture f;
    const struct {
        int index;
        QRgb colour;
        QRgb grey;
    } cases[] = {
        {1, qRgb(0, 0, 255), qRgb(0, 0, 0)},
        {4, qRgb(255, 0, 0), qRgb(0, 0, 0)},
        {8, qRgb(64, 64, 64), qRgb(64, 64, 64)},
        {19, qRgb(0, 64, 64), qRgb(0, 0, 0)},
        {24, qRgb(224, 224, 208), qRgb(224, 224, 208)},
        {29, qRgb(160, 192, 240), qRgb(192, 192, 192)},
        {30, qRgb(0, 0, 0), qRgb(192, 192, 192)},
        {81, qRgb(112, 64, 0), qRgb(0, 0, 0)},
        {17, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        f.w.ColorOutput = true;
        EXPECT_EQ(ColorByIndex(f.w, c.index), c.colour) << c.index;
        f.w.ColorOutput = false;
        EXPECT_EQ(ColorByIndex(f.w, c.index), c.grey) << c.index;
    }
}

TEST(SetReportFont, ChangesOnlyWhatIsGiven)
{
    ReportFixture f;
    f.Begin();
    SetReportFont(f.w, 28, 11, QStringLiteral("ＭＳ ゴシック"), true, false);
    const platform::CanvasState& s = f.w.State();
    EXPECT_EQ(s.font, (platform::FontSpec{QStringLiteral("ＭＳ ゴシック"), 28, true, false}));
    EXPECT_EQ(s.textColor, qRgb(0, 128, 128));
    SetReportFont(f.w, -1, -1);
    EXPECT_EQ(s.font, (platform::FontSpec{QStringLiteral("ＭＳ ゴシック"), 28, true, false}));
    EXPECT_EQ(s.textColor, qRgb(0, 128, 128));
    SetReportFont(f.w, 10, 0, QString(), std::nullopt, true);
    EXPECT_EQ(s.font, (platform::FontSpec{QStringLiteral("ＭＳ ゴシック"), 10, true, true}));
    EXPECT_EQ(s.textColor, qRgb(0, 0, 0));
}

TEST(FontNameByCode, CodesAndTheDefault)
{
    EXPECT_EQ(FontNameByCode(1), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(FontNameByCode(3), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(FontNameByCode(9), QStringLiteral("Vessor Gothic"));
    EXPECT_EQ(FontNameByCode(0), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(FontNameByCode(12), QStringLiteral("ＭＳ 明朝"));
}

TEST(PrintRichText, DialectOfTheOtherProgramReadsThreeDigitRaisesAndHasNoStrikethrough)
{
    ReportFixture f;
    f.w.dialect.raiseArgWidth = 3;
    f.w.dialect.strikeOut = false;
    QStringList traced;
    f.w.dialect.trace = [&](const QString& t) { traced << t; };
    f.Begin();
    const double y0 = f.w.State().currentY;
    PrintRichText(f.w, QStringLiteral("\\^-20低い\\S値%S"), 0, 111);
    const auto& items = f.canvas.Document().pages[0].items;
    const auto& low = std::get<platform::TextItem>(items.at(0));
    EXPECT_NEAR(low.topLeft.y() - y0, 2 * 1440 / 25.4, 1e-6);
    EXPECT_EQ(low.text, QStringLiteral("低い値"));
    EXPECT_FALSE(low.font.strikeOut);
    EXPECT_EQ(traced, QStringList{QStringLiteral("\\^-20低い\\S値%S")});
}

}  // namespace
}  // namespace report
