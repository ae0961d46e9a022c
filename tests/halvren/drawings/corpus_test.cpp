// The sheets a checking engineer reads: the examples and projects that strain the layout (a deep circular
// shaft, an oval braced at seven close levels), drawn at their stored scale and at the scales users pick.

#include "../../drawing/core/sheet_labels.h"
#include "../../drawing/core/sheet_texts.h"
#include "drawing_fixture.h"
#include "drawing/core/annotation_format.h"
#include "halvren/drawings/section_components.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace halvren::testing {
namespace {

struct CorpusProject {
    const char* file;
    bool example;  // built from examples/, else from the test corpus
};

const CorpusProject kProjects[] = {
    {"oval.hvd", true},
    {"circle.hvd", true},
    {"footing.hvd", true},
    {"deep_circle.hvd", false},
    {"oval_seven_levels.hvd", false},
};

// Projects judged for their labels: an oval braced at nine levels of three sizes at 1:200, whose levels crowd
// their labels, and the oval with its deck over the plan, where the foundation strips' label joins the lining
// plate's (the deck's chains beside that plan still overprint at 1:200 and 1:300).
const CorpusProject kLabelProjects[] = {
    {"oval_nine_levels.hvd", false},
    {"oval_deck_in_plan.hvd", false},
};

const char* PartName(int part)
{
    static const char* const kNames[] = {
        "", "枠", "タイトル", "平面図", "断面A", "断面B", "セクション構成図", "覆工平面図", "部材表"};
    return part >= 1 && part <= 8 ? kNames[part] : "?";
}

class CorpusTest : public DrawingFixture {
protected:
    void Load(const CorpusProject& c)
    {
        const QString name = QString::fromLatin1(c.file);
        if (c.example) {
            LoadExample(name);
            return;
        }
        const QString built =
            QDir(QStringLiteral(SUITE_TEST_DATA_DIR)).filePath(QStringLiteral("halvren/corpus/") + name);
        project->LoadDataFile(CopyOf(built, name));
        project->CopyCurrentValues();
    }
};

// The faults the corpus is known to have still, each by the text it starts with; every other text is judged.
const std::vector<drawing::testing::KnownFault> kKnownFaults = {};

// Every part that fits the paper at 1:50 to 1:300 reads clearly: no text overprints another, every value
// reads as its own bay, every run of equal bays carries its total and adds up to it, and no whole value
// ends in ".0". At 1:200 and 1:300 every part of every project fits. Only the known faults above are let
// pass, and each of them must still be there.
TEST_F(CorpusTest, TextsStayReadableAtTheScalesUsersPick)
{
    drawing::testing::KnownFaults known(kKnownFaults);
    for (const CorpusProject& c : kProjects) {
        Load(c);
        const std::int16_t stored = project->options.ScaleMain;
        for (const int scale : std::set<int>{stored, 50, 100, 200, 300}) {
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const SheetValues v = ComputeSheetValues(project->shaft, project->options);
            const std::vector<int> parts =
                drawing::testing::PartsFittingPaper(plot, QRectF(0, 0, v.PlotAreaW, v.PlotAreaH));
            if (scale >= 200) {
                EXPECT_EQ(parts.size(), plot.Segments().size() - 1) << c.file << " at 1:" << scale;
            }
            const auto mmPerPaperMm = [&](int part) { return part == 6 ? project->options.ScaleSub : scale; };
            std::vector<std::string> all = drawing::testing::TextFaults(plot, parts, PartName);
            // The title and the member table hold numbers that are no dimension values.
            std::vector<int> views = parts;
            std::erase_if(views, [](int part) { return part < 3 || part > 7; });
            for (const std::string& fault : drawing::testing::ValueFaults(plot, views, mmPerPaperMm, PartName))
                all.push_back(fault);
            const std::string faults = known.NewFaults(all, c.file, scale);
            EXPECT_TRUE(faults.empty()) << c.file << " at 1:" << scale << faults;
        }
        project->options.ScaleMain = stored;
    }
    EXPECT_EQ(known.Unseen(), "");
}

// The members the labels of the sections point at, in each section's stored coordinates (section A shifted by
// shiftA): every level's wale and strut across the shaft, from its centre up and down by its depth (by both
// depths where two stand together), and the foundation's layers.
std::vector<drawing::testing::SheetMember> SectionMembers(const ShaftInputData& d, const SheetValues& v, double shiftA)
{
    std::vector<drawing::testing::SheetMember> members;
    const double s = v.PlotScale;
    const double m = v.MemberScale;
    const double R = d.Tnki * s / 2;
    const double yT = -d.TpSpc * s;
    const double yB = -d.Dpth * s;
    const double F = std::fabs(d.KsCnT) > 0.0001 ? std::fabs(d.KsCnT) * s : 0;
    // Section A spans the shaft's length; section B spans its width.
    const struct {
        int part;
        double left, right, stone;
    } sections[] = {{4, shiftA, shiftA + 2 * R + v.StraightLength * s, std::fabs(d.KsIsT) * s},
                    {5, 0, 2 * R, d.KsIsT > 0 ? d.KsIsT * s : 0}};
    const auto named = [](const QString& text) { return QString(text).replace(u'*', QChar(0x00D7)); };
    for (const auto& c : sections) {
        const int levels = d.Type == 1 ? std::clamp<int>(d.LevelCount, 0, kMaxLevels) : 0;
        for (int i = 1; i <= levels; ++i) {
            drawing::SectionSizes ws;
            drawing::SectionSizes ks;
            const QString wale = named(drawing::FormatSectionName(d.HR[i], &ws));
            const QString strut = named(drawing::FormatSectionName(d.KR[i], &ks));
            const double y = yT - d.Depth[i].Value() * s;
            const double reach = std::max(ws.H * m * std::max(1, int(ws.count)), ks.H * m * std::max(1, int(ks.count)));
            const QRectF area(QPointF(c.left, y - reach), QPointF(c.right, y + reach));
            if (!wale.isEmpty())
                members.push_back({c.part, QStringLiteral("腹起し"), wale, area});
            if (!strut.isEmpty())
                members.push_back({c.part, QStringLiteral("切梁"), strut, area});
        }
        if (F > 0)
            members.push_back({c.part, QStringLiteral("コンクリート基礎"), QString(),
                               QRectF(QPointF(c.left, yB + c.stone), QPointF(c.right, yB + c.stone + F))});
        if (c.stone > 0)
            members.push_back(
                {c.part, StoneName(d.KsIsKd), QString(), QRectF(QPointF(c.left, yB), QPointF(c.right, yB + c.stone))});
    }
    return members;
}

// The members the labels of the deck, the plan and the deck plan point at, in each part's stored
// coordinates (section A shifted by shiftA): in the sections the deck's plates (by each plate kind laid), main girders, supports and the
// supports' foundations; in the plan the lining plate's ring; in the plan with the deck and in the deck plan
// the foundation strips under the girders or their supports.
std::vector<drawing::testing::SheetMember> PlanAndDeckMembers(const ShaftInputData& d, const SheetValues& v,
                                                              const drawing::DeckPlateSizes& plates, double shiftA)
{
    std::vector<drawing::testing::SheetMember> members;
    const double s = v.PlotScale;
    const double m = v.MemberScale;
    const double E = v.PlateDepth;
    const double R = d.Tnki * s / 2;
    const double Ls = v.StraightLength * s;
    const double W = d.Type == 1 ? d.Chki : d.Tnki;
    const auto named = [](const QString& text) { return QString(text).replace(u'*', QChar(0x00D7)); };

    // The plan's ring, its view shifted by R: the straight sides and the arcs, point by point.
    const QString plate = QStringLiteral("ライナープレート");
    const auto ringAt = [&](double x, double y) {
        members.push_back({3, plate, QString(), QRectF(x + R - E / 2, y - E / 2, E, E)});
    };
    members.push_back(
        {3, plate, QString(), QRectF(QPointF(2 * R, -2 * R - E / 2), QPointF(2 * R + Ls, -2 * R + E / 2))});
    members.push_back({3, plate, QString(), QRectF(QPointF(2 * R, -E / 2), QPointF(2 * R + Ls, E / 2))});
    for (int a = 0; a <= 180; a += 2) {
        const double t = qDegreesToRadians(90.0 + a);
        ringAt(R + R * std::cos(t), -R + R * std::sin(t));
        ringAt(R + Ls - R * std::cos(t), -R + R * std::sin(t));
    }
    if (!d.FkUmu)
        return members;

    drawing::SectionSizes girder;
    drawing::SectionSizes support;
    const QString girderName = named(drawing::FormatSectionName(d.FkSG, &girder));
    const QString supportName = named(drawing::FormatSectionName(d.FkUG, &support));
    const bool supported = support.count > 0;
    const double Bu = supported ? support.B * m : 0;
    const bool foundation = d.FkKsCnT != 0 || d.FkKsIsT != 0;
    const QString concrete = QStringLiteral("コンクリート基礎");
    const QString stone = StoneName(d.FkKsIsKd);

    // The deck in the sections: section A across the shaft's length, B across its width.
    double thickness = 0;
    std::set<QString> plateNames;
    for (int i = 1; i <= std::clamp<int>(d.SpanCount, 0, kMaxSpans); ++i)
        for (int j = 1; j <= kDeckSlots; ++j)
            if (const int code = d.DeckPlates[i][j]; code % 100 != 0) {
                const drawing::DeckPlateSize size = plates.Get(code);
                thickness = thickness > 0 ? thickness : size.thickness * s;
                plateNames.insert(
                    named(drawing::JoinNumbers({size.length * 1000, size.breadth * 1000, size.thickness * 1000})));
            }
    const double Hg = girder.H * m;
    const double Hu = supported ? support.H * m : 0;
    const double J = d.FkKsKind != 1 && std::fabs(d.FkKsCnT) > 0.00001 ? d.FkKsCnT * s : 0;
    const double K = d.FkKsKind != 1 ? std::fabs(d.FkKsIsT) * s : 0;
    const double reach = std::max(d.FkKsW * s, 0.0) + Bu + E;
    const struct {
        int part;
        double shift, xd1, xd2, width;
    } sections[] = {{4, shiftA, -v.DeckGapH * s, (d.FkSizeH - v.DeckGapH) * s, W * s},
                    {5, 0, -v.DeckGapV * s, (d.FkSizeV - v.DeckGapV) * s, d.Tnki * s}};
    for (const auto& c : sections) {
        const auto band = [&](double x1, double x2, double y1, double y2) {
            return QRectF(QPointF(c.shift + x1, y1), QPointF(c.shift + x2, y2));
        };
        for (const QString& name : plateNames)
            members.push_back({c.part, QStringLiteral("覆工板"), name, band(c.xd1, c.xd2, -thickness, 0)});
        double y = -thickness;
        if (!girderName.isEmpty())
            members.push_back({c.part, QStringLiteral("主桁"), girderName, band(c.xd1, c.xd2, y - Hg, y)});
        y -= Hg;
        const double x1 = std::min(c.xd1, 0.0) - reach;
        const double x2 = std::max(c.xd2, c.width) + reach;
        if (supported)
            members.push_back({c.part, QStringLiteral("桁受"), supportName, band(x1, x2, y - Hu, y)});
        y -= Hu;
        if (!foundation)
            continue;
        if (J > 0)
            members.push_back({c.part, concrete, QString(), band(x1, x2, y - J, y)});
        y -= J;
        if (K > 0)
            members.push_back({c.part, stone, QString(), band(x1, x2, y - K, y)});
    }

    // The foundation strips in the plan (with the deck over it) and in the deck plan, each shifted by R.
    if (d.FkKsW == 0 || d.FkKsKind != 2 || d.FkKsW == Bu / m / 1000 || !foundation)
        return members;
    const int n = std::clamp<int>(d.SpanCount, 0, kMaxSpans);
    const double dL = -v.DeckGapH * s;
    const double dR = dL + d.FkSizeH * s;
    const double dT = v.DeckGapV * s;
    const double dB = dT - d.FkSizeV * s;
    const double fw = d.FkKsW * s;
    const double g = MemberWidth(d.FkSG, m) / 2;
    const double h = Bu / 2;
    const bool hoko1 = d.FkSG_Hoko == 1;
    const double l = std::max(0.0, (4 * h + E + s * ((hoko1 ? d.Tnki : W) - (hoko1 ? d.FkSizeV : d.FkSizeH))) / 2);
    std::vector<QRectF> strips;
    const auto across = [&](double y) { strips.push_back(QRectF(QPointF(dL, y - fw / 2), QPointF(dR, y + fw / 2))); };
    const auto along = [&](double x) { strips.push_back(QRectF(QPointF(x - fw / 2, dB), QPointF(x + fw / 2, dT))); };
    if (n == 2 && !supported && !hoko1) {
        across(dT - g);
        across(dB + g);
    } else if (n == 2 && !supported) {
        along(dR - g);
        along(dL + g);
    } else if (hoko1) {
        across(dT - h + l);
        across(dB + h - l);
    } else {
        along(dR - h + l);
        along(dL + h - l);
    }
    const int plan = 3;
    const int deckPlan = 7;
    for (const QRectF& strip : strips)
        for (const int part : {plan, deckPlan}) {
            if (d.FkKsCnT != 0)
                members.push_back({part, concrete, QString(), strip.translated(R, 0)});
        }
    return members;
}

// The label faults the corpus is known to have still, by project, scale and part; every other part is judged in
// full.
const std::vector<drawing::testing::KnownFault> kKnownLabelFaults = {};

// Every part that fits the paper at 1:50, 1:100 and 1:200 reads as its members stand: each leader ends on a
// member of its label's name, the labels of a column keep their members' order top to bottom, no leader
// crosses another, a level mark or another text, no shelf runs along another line and no label is printed on
// one, and each level stands beside its own ▽.
TEST_F(CorpusTest, LabelsAndLevelsReadAsTheirMembersStand)
{
    drawing::testing::KnownFaults known(kKnownLabelFaults);
    std::vector<CorpusProject> projects(std::begin(kProjects), std::end(kProjects));
    projects.insert(projects.end(), std::begin(kLabelProjects), std::end(kLabelProjects));
    for (const CorpusProject& c : projects) {
        Load(c);
        const std::int16_t stored = project->options.ScaleMain;
        for (const int scale : std::set<int>{stored, 50, 100, 200}) {
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const SheetValues v = ComputeSheetValues(project->shaft, project->options);
            const std::vector<int> parts =
                drawing::testing::PartsFittingPaper(plot, QRectF(0, 0, v.PlotAreaW, v.PlotAreaH));
            // Section A is shifted by R, and further right where its labels' column left of it steps its chains out.
            const double shiftA = plot.SegShiftX(4);
            std::vector<drawing::testing::SheetMember> members = SectionMembers(project->shaft, v, shiftA);
            for (const drawing::testing::SheetMember& m :
                 PlanAndDeckMembers(project->shaft, v, Catalogue().deckPlates, shiftA))
                members.push_back(m);
            std::vector<std::string> all = drawing::testing::LabelFaults(plot, parts, members, PartName);
            for (const std::string& fault : drawing::testing::LabelLineFaults(plot, parts, members, PartName))
                all.push_back(fault);
            const std::string faults = known.NewFaults(all, c.file, scale);
            EXPECT_TRUE(faults.empty()) << c.file << " at 1:" << scale << faults;
        }
        project->options.ScaleMain = stored;
    }
    EXPECT_EQ(known.Unseen(), "");
}

// A circular shaft has no levels to fan out: section B's foundation labels stand left of the shaft, where
// their own leaders from 0.3R lead, at every scale.
TEST_F(CorpusTest, ACircularShaftsFoundationLabelsKeepTheirSide)
{
    for (const CorpusProject& c : kProjects) {
        Load(c);
        if (project->shaft.Type == 1)
            continue;
        const double R = project->shaft.Tnki / 2;
        for (const int scale : {50, 100, 200}) {
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const double centre = R * ComputeSheetValues(project->shaft, project->options).PlotScale;
            int seen = 0;
            for (const drawing::testing::SheetText& t : drawing::testing::SheetTexts(plot))
                if (t.part == 5 && t.text.contains(QStringLiteral("基礎"))) {
                    ++seen;
                    EXPECT_LT(t.local.right(), centre) << c.file << " at 1:" << scale << " " << t.text.toStdString();
                }
            EXPECT_GT(seen, 0) << c.file << " at 1:" << scale;
        }
    }
}

// The sheets are laid out for their stored scale: at 1:100 to 1:300 the stored origin puts the first section's
// depth chains up to 20 mm past the frame's left edge. A column of labels left of that section must not push it
// further: with the whole sheet laid out 20 mm further right, as a user moves the parts, the section stands inside
// the frame at every scale, and where its column moves it right it runs into no other part.
TEST_F(CorpusTest, ASectionsLabelColumnKeepsItInsideTheFrame)
{
    constexpr double kMoved = 20;
    std::vector<CorpusProject> projects(std::begin(kProjects), std::end(kProjects));
    projects.insert(projects.end(), std::begin(kLabelProjects), std::end(kLabelProjects));
    int moved = 0;
    for (const CorpusProject& c : projects) {
        Load(c);
        for (PlotPosition& p : project->plotPositions)
            p.XOgn += kMoved;
        for (const int scale : {50, 100, 200, 300}) {
            SCOPED_TRACE(std::string(c.file) + " at 1:" + std::to_string(scale));
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const SheetValues v = ComputeSheetValues(project->shaft, project->options);
            const drawing::PlotSegment* section = FindPart(plot, 4);
            ASSERT_NE(section, nullptr);
            const QRectF box = SheetBox(*section);
            EXPECT_GE(box.left(), 0);
            EXPECT_LE(box.right(), v.PlotAreaW);
            // Its own shift is R; further right it stands for its column.
            if (section->ShiftX < project->shaft.Tnki * v.PlotScale / 2 + 0.01)
                continue;
            ++moved;
            for (const drawing::PlotSegment& other : plot.Segments())
                if (other.Id > 2 && other.Id != 4 && other.IsVisible() && !other.Prims.empty())
                    EXPECT_FALSE(box.intersects(SheetBox(other))) << PartName(other.Id);
        }
    }
    // The oval sheets at 1:200 take the column left of the section.
    EXPECT_GT(moved, 0);
}

// A section's level labels continue below the excavation bottom only where close levels leave them too few rows
// beside it: where a column holds there (the examples and the oval with its deck over the plan at 1:200, the
// seven close levels at 1:100 in section B), every level's label stands above it, and section A's foundation
// labels keep their side left of the shaft.
TEST_F(CorpusTest, ASectionsLabelsGoBelowTheBottomOnlyWhereTheyMust)
{
    const struct {
        CorpusProject project;
        int scale;
        int part;
    } cases[] = {
        {{"oval.hvd", true}, 200, 4},
        {{"footing.hvd", true}, 200, 4},
        {{"oval_deck_in_plan.hvd", false}, 200, 4},
        {{"oval.hvd", true}, 200, 5},
        {{"footing.hvd", true}, 200, 5},
        {{"oval_deck_in_plan.hvd", false}, 200, 5},
        {{"oval_seven_levels.hvd", false}, 100, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.project.file) + " at 1:" + std::to_string(c.scale) + " " + PartName(c.part));
        Load(c.project);
        project->options.ScaleMain = static_cast<std::int16_t>(c.scale);
        const drawing::PlotSub plot = Draw();
        const SheetValues v = ComputeSheetValues(project->shaft, project->options);
        const double bottom = -project->shaft.Dpth * v.PlotScale;
        int levels = 0;
        for (const drawing::testing::SheetLabel& l : drawing::testing::SheetLabels(plot, {c.part}))
            if (l.word == QStringLiteral("腹起し") || l.word == QStringLiteral("切梁")) {
                ++levels;
                EXPECT_GT(l.box.top(), bottom) << l.word.toStdString() << " " << l.name.toStdString();
            }
        EXPECT_GT(levels, 0);
        if (c.part != 4)
            continue;
        // Section A's shaft starts at its shift; its foundation labels stand left of its middle.
        const double middle = plot.SegShiftX(4) + (project->shaft.Tnki / 2 + v.StraightLength / 2) * v.PlotScale;
        int foundation = 0;
        for (const drawing::testing::SheetText& t : drawing::testing::SheetTexts(plot))
            if (t.part == 4 && t.text.contains(QStringLiteral("基礎")) && t.local.bottom() < bottom) {
                ++foundation;
                EXPECT_LT(t.local.right(), middle) << t.text.toStdString();
            }
        EXPECT_GT(foundation, 0);
    }
}

}  // namespace
}  // namespace halvren::testing
