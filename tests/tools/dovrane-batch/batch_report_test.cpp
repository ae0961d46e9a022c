#include "platform/vb/format.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

ToolRun Tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

ToolRun Batch(const QStringList& args)
{
    return Tool(QStringLiteral(SUITE_BIN_DIR "/dovrane-batch"), args);
}

QString Example(const char* name)
{
    return QStringLiteral(SUITE_BIN_DIR "/examples/") + QLatin1String(name);
}

// The text runs of a document dump.
QStringList DumpTexts(const QString& dumpPath)
{
    QFile f(dumpPath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression line(QString::fromUtf8(R"re(^T .* a=-?\d+ "(.*)"$)re"));
    QStringList texts;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const auto m = line.match(l);
        if (m.hasMatch()) texts << m.captured(1);
    }
    return texts;
}

bool Contains(const QStringList& texts, const QString& text)
{
    for (const QString& t : texts) {
        if (t.contains(text)) return true;
    }
    return false;
}

// Titles of the PDF outline, depth first.
void Flatten(const QJsonArray& items, QStringList& out)
{
    for (const QJsonValue& v : items) {
        out << v.toObject().value(QStringLiteral("title")).toString();
        Flatten(v.toObject().value(QStringLiteral("kids")).toArray(), out);
    }
}

double Field(const QJsonObject& o, const char* name)
{
    return o.value(QLatin1String(name)).toDouble();
}

TEST(DovraneBatchReport, BracedExamplesPrintTheirRecordsAsTheCalculationLeftThem)
{
    for (const char* name : {"braced_sheet_pile.qd2", "braced_soldier_pile.qd2", "braced_smw.qd2"}) {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        const QString docx = dir.filePath(QStringLiteral("r.docx"));
        const QString dump = dir.filePath(QStringLiteral("r.txt"));
        const ToolRun run = Batch({QStringLiteral("report"), Example(name), QStringLiteral("--pdf"), pdf,
                                   QStringLiteral("--docx"), docx, QStringLiteral("--dump"), dump});
        ASSERT_EQ(run.exitCode, 0) << name << " " << run.err.toStdString();

        const ToolRun calc = Batch({QStringLiteral("calc"), Example(name)});
        ASSERT_EQ(calc.exitCode, 0) << calc.err.toStdString();
        const QJsonObject results = QJsonDocument::fromJson(calc.out).object();
        const QStringList texts = DumpTexts(dump);
        ASSERT_FALSE(texts.isEmpty());
        auto expect = [&](double value, const char* pattern, const char* what) {
            const QString text = platform::Format(value, QString::fromUtf8(pattern)).trimmed();
            EXPECT_TRUE(Contains(texts, text)) << name << " " << what << " " << text.toStdString();
        };

        expect(Field(results.value(QStringLiteral("StructureConditions")).toObject(), "Depth"), "###0.000", "H");
        for (const QJsonValue& v : results.value(QStringLiteral("SoilLayer")).toArray()) {
            const QJsonObject l = v.toObject();
            expect(Field(l, "Thickness"), "0.000", "Thickness");
            expect(Field(l, "BottomDepth"), "0.000", "BottomDepth");
            expect(Field(l, "SGamma"), "##0.0", "SGamma");
            expect(Field(l, "SfrictAng"), "0.0", "SfrictAng");
        }
        const QJsonArray stages = results.value(QStringLiteral("StageResult")).toArray();
        ASSERT_FALSE(stages.isEmpty());
        for (const QJsonValue& v : stages) {
            const QJsonObject s = v.toObject();
            expect(Field(s, "RequiredEmbedment"), "0.000", "RequiredEmbedment");
            expect(Field(s, "StageExcavationDepth") + Field(s, "RequiredEmbedment"), "0.000", "stage wall length");
        }
        const QJsonArray moments = results.value(QStringLiteral("PressureResultants")).toArray();
        for (qsizetype j = 0; j < stages.size(); ++j) {
            const QJsonObject s = stages[j].toObject();
            expect(Field(s, "BalanceDepth") - Field(s, "StageExcavationDepth"), "###0.000", "Z");
            expect(Field(s, "ComputedSupportDepth"), "###0.000", "hk");
            expect(Field(moments[j].toObject(), "PassiveMoment"), " 0.0", "Ma = Mp");
        }
        const QJsonArray forces = results.value(QStringLiteral("SectionForces")).toArray();
        for (qsizetype j = std::max<qsizetype>(forces.size() - 2, 0); j < forces.size(); ++j) {
            const QJsonObject f = forces[j].toObject();
            expect(Field(f, "MaxMoment"), "###0.0", "stage maximum moment");
            expect(std::max(Field(f, "Resultant"), Field(f, "MaxShear")), "###0.0", "stage maximum shear");
        }
        const QJsonArray checks = results.value(QStringLiteral("StressCheckResult")).toArray();
        ASSERT_FALSE(checks.isEmpty());
        bool stressPrinted = false;
        for (const QJsonValue& v : checks) {
            const QJsonObject k = v.toObject();
            stressPrinted = stressPrinted || Contains(texts, platform::Format(Field(k, "Sigma"), QStringLiteral(" 0.00")).trimmed());
        }
        EXPECT_TRUE(stressPrinted) << name << " bending stress";
        const QJsonObject d = results.value(QStringLiteral("DisplacementResult")).toObject();
        expect(Field(d, "Delta1"), " #0.000", "δ1");
        expect(Field(d, "TwoDelta2") / 2, " #0.000", "δ2");
        expect(Field(d, "Kh"), "######0", "Kh");
        expect(Field(d, "L") / 100, "##0.000", "span");
        expect(Field(d, "q") / 10, " 0.00", "q");
        for (const QJsonValue& v : results.value(QStringLiteral("LaggingRowPrinted")).toArray()) {
            const QJsonObject l = v.toObject();
            expect(Field(l, "Loc"), "###0.000 ", "lagging depth");
            expect(Field(l, "W"), "####0.0", "lagging pressure");
            expect(Field(l, "T"), "####0.0  ", "lagging thickness");
        }
        const QJsonArray levels =
            results.value(QStringLiteral("ReactionPass")).toObject().value(QStringLiteral("StageSupportMembers")).toArray();
        ASSERT_FALSE(levels.isEmpty()) << name;
        double shareTop = 0;
        for (const QJsonValue& v : levels) {
            const QJsonObject m = v.toObject();
            expect(Field(m, "Reaction"), "##0.00", "strut reaction");
            expect(Field(m, "ShareEndDepth") - shareTop, "0.000", "share length");
            shareTop = Field(m, "ShareEndDepth");
        }
        // The support chapters print each level's member with the values its search left.
        auto expectMember = [&](const QJsonObject& k, const char* what) {
            const QJsonArray names = k.value(QStringLiteral("Designations")).toArray();
            EXPECT_TRUE(Contains(texts, names.at(1).toString())) << name << " " << what << " designation";
            const QJsonObject a = k.value(QStringLiteral("Allowables")).toObject();
            expect(Field(a, "SigmaC"), "####0.00", "σc");
            expect(Field(a, "SigmaCaz"), "####0.00", "σcaz");
            expect(Field(a, "LambdaZ"), " #0.0", "λz");
            expect(Field(k, "OutOfPlane"), " 0.00", "out-of-plane check");
        };
        for (const QJsonValue& v : levels) {
            const QJsonObject m = v.toObject();
            for (const QJsonValue& wale : m.value(QStringLiteral("Wales")).toArray()) {
                const QJsonObject k = wale.toObject();
                expectMember(k, "wale");
                expect(Field(k, "W"), "0.00", "wale load");
                expect(Field(k, "M"), "#####0.0", "wale moment");
                expect(Field(k, "N"), "#####0.0", "wale axial force");
                expect(Field(k, "Tau"), " 0.00", "wale shear stress");
                if (k.value(QStringLiteral("BearingChecked")).toBool()) {
                    expect(Field(k, "BearingForce"), "###0.0", "bearing force");
                    expect(Field(k, "BearingStress"), " 0.00", "bearing stress");
                }
            }
            for (const QJsonValue& strut : m.value(QStringLiteral("Struts")).toArray()) {
                const QJsonObject k = strut.toObject();
                expectMember(k, "strut");
                expect(Field(k, "W"), "####0.00", "strut load");
                expect(Field(k, "M"), "###0.0", "strut moment");
                expect(Field(k, "N"), "###0.0", "strut axial force");
                expect(Field(k, "InPlane"), " 0.00", "strut in-plane check");
            }
            if (m.contains(QStringLiteral("Corner"))) {
                const QJsonObject k = m.value(QStringLiteral("Corner")).toObject();
                expectMember(k, "corner brace");
                expect(Field(k, "N"), "####0.0", "corner brace axial force");
            }
        }
        const QJsonObject heaving = results.value(QStringLiteral("HeavingResult")).toObject();
        if (Field(heaving, "Radius") > 0.0001) {
            expect(Field(heaving, "DrivingMoment"), "0.0 kN･m", "heaving driving moment");
            expect(Field(heaving, "ResistingMoment"), " 0.0 kN･m", "heaving resisting moment");
            expect(Field(heaving, "Weight"), " 0.0 kN", "heaving weight");
            expect(Field(heaving, "Radius"), "###0.000 m", "heaving radius");
        }
        const QJsonObject boiling = results.value(QStringLiteral("BoilingResult")).toObject();
        if (Field(boiling, "GammaSub") > 0) expect(Field(boiling, "GammaSub"), "###0.00", "boiling γ'");
        if (Field(boiling, "U") > 0) {
            expect(Field(boiling, "U"), "##0.00", "boiling u");
            expect(Field(boiling, "W"), "0.00", "boiling W");
            expect(Field(boiling, "FsTip"), " 0.000", "boiling Fs");
        }
        const QJsonObject cement = results.value(QStringLiteral("SoilCementResult")).toObject();
        if (Field(cement, "Omega") > 0) {
            expect(Field(cement, "Q1") / 1000, "###0.00 kN", "soil cement Q1");
            expect(Field(cement, "Q2") / 1000, "###0.00 kN", "soil cement Q2");
            expect(Field(cement, "N") / 1000, "###0.00 kN", "soil cement N");
            expect(Field(cement, "Omega"), "##0.00", "soil cement ω");
            expect(Field(cement, "L2") / 1000, "##0.000 m", "soil cement ℓ2");
            expect(Field(cement, "L3") / 1000, "##0.000 m", "soil cement ℓ3");
            expect(Field(cement, "De1"), "###0.0 mm", "soil cement de1");
            expect(Field(cement, "De2"), "###0.0 mm", "soil cement de2");
            expect(Field(cement, "Tau1"), "##0.00", "soil cement τ1");
            expect(Field(cement, "Sigma"), "##0.00", "soil cement σ");
            expect(Field(results.value(QStringLiteral("EmbedmentResult")).toObject(), "InsertableCoreLength"), " 0.0",
                   "insertable core length");
        }
        const double length = Field(results.value(QStringLiteral("EmbedmentResult")).toObject(), "WallLength");
        EXPECT_TRUE(Contains(texts, QStringLiteral("Ｌ＝") + platform::Format(length, QStringLiteral("#0.000")) + u'm'))
            << name;

        // A valid PDF whose outline is the report's headings in their order, its fonts embedded.
        EXPECT_EQ(Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).exitCode, 0) << name;
        const ToolRun json =
            Tool(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), pdf});
        QStringList outline;
        Flatten(QJsonDocument::fromJson(json.out).object().value(QStringLiteral("outlines")).toArray(), outline);
        ASSERT_GE(outline.size(), 3) << name;
        EXPECT_EQ(outline[1], QStringLiteral("１. 設計条件")) << name;
        EXPECT_TRUE(outline.contains(QStringLiteral("３-1 モーメントによる釣合い深さ"))) << name;
        EXPECT_TRUE(outline.contains(QStringLiteral("６. 反力の計算"))) << name;
        EXPECT_EQ(outline.indexOf(QStringLiteral("７. 腹起しの算定")), outline.indexOf(QStringLiteral("６. 反力の計算")) + 1)
            << name;
        EXPECT_EQ(outline.indexOf(QStringLiteral("８. 切梁の算定")), outline.indexOf(QStringLiteral("７. 腹起しの算定")) + 1)
            << name;
        EXPECT_TRUE(outline.last().endsWith(QStringLiteral(". 鋼材リスト"))) << name;
        EXPECT_TRUE(outline.contains(QStringLiteral("５-1 掘削完了時"))) << name;
        EXPECT_TRUE(outline.contains(QStringLiteral("４-1 掘削時の断面力"))) << name;
        EXPECT_EQ(outline.filter(QRegularExpression(QStringLiteral("^４-2 .*の応力度の照査$"))).size(), 1) << name;
        EXPECT_LT(outline.indexOf(QStringLiteral("１. 設計条件")), outline.indexOf(QStringLiteral("３-1 モーメントによる釣合い深さ")));
        EXPECT_EQ(outline.filter(QRegularExpression(QStringLiteral("^３-\\d.*の決定$"))).size(), 1) << name;
        const ToolRun fonts = Tool(QStringLiteral("pdffonts"), {pdf});
        for (const QString& row : QString::fromUtf8(fonts.out).split(u'\n', Qt::SkipEmptyParts).mid(2)) {
            EXPECT_TRUE(row.contains(QStringLiteral(" yes yes "))) << "not embedded: " << row.toStdString();
        }

        // The word-processor copy holds one picture per page.
        const ToolRun list = Tool(QStringLiteral("unzip"), {QStringLiteral("-Z1"), docx});
        const ToolRun pages = Tool(QStringLiteral("pdfinfo"), {pdf});
        const auto pageCount = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(pages.out));
        ASSERT_TRUE(pageCount.hasMatch());
        const qsizetype pictures = QString::fromUtf8(list.out).split(u'\n').filter(QStringLiteral("word/media/")).size();
        EXPECT_EQ(pictures, pageCount.captured(1).toInt()) << name;
    }
}

TEST(DovraneBatchReport, RefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    const QString file = Example("braced_sheet_pile.qd2");
    EXPECT_EQ(Batch({QStringLiteral("report"), file}).exitCode, 1);  // --pdf is required
    EXPECT_EQ(Batch({QStringLiteral("report"), file, QStringLiteral("--pdf"), file}).exitCode, 1);
    const ToolRun missing =
        Batch({QStringLiteral("report"), dir.filePath(QStringLiteral("無い.qd2")), QStringLiteral("--pdf"),
               dir.filePath(QStringLiteral("r.pdf"))});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("ファイルが見つかりません。")));
}

}  // namespace
