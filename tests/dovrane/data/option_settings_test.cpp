/*
 * Checks how the single option row of a project file is turned into an OptionSettings record and
 * back. LoadOptionSettings works on a record that already holds values, so the tests start from a
 * sentinel record and look at which fields the load replaces, which it leaves and which it
 * corrects. WriteOptionSettings is used both on an open database and on a file path. The tests
 * also cover the options of the blank template, a table without a row and a full round trip.
 */
#include "dovrane_fixture.h"

#include "common/data/page_setup_fields.h"
#include "dovrane/data/option_settings.h"

#include <functional>

namespace dovrane {
namespace {

using testing::DovraneFixture;

// A record whose every field differs from every default, to see which fields keep their value.
OptionSettings Sentinel()
{
    OptionSettings o;
    o.NirInp = o.NnckRnd = o.BothUnit = o.SIItalicOn = o.SISmallOn = o.CalRound = true;
    o.CalChukibo = o.GesKaso = o.GesMinPa = o.BetaIKd = o.LspOk = o.HeniChng = o.HRSndnChng = true;
    common::PageSetupValues& p = o.page;
    p.Color = p.PNBold = p.PNItalic = p.HFBold = p.HFItalic = p.USBold = p.USItalic = true;
    p.NoHeadTitle = p.NoKenmei = p.TitleNoBG = p.NoHatch = true;
    // 9.81 is neither the fallback 10 nor the 9.80665 stored by one case, so the result shows
    // whether the load kept, defaulted or read the factor.
    o.SICnvrt = 9.81;
    o.YtRound = 4;
    o.EoType = 3;
    o.CalHKind = 2;
    o.MaxNH = 7;
    p.Border = 1;
    // 33 is none of the margin defaults (24, 10, 21, 10), so a margin left untouched by the load
    // is noticed.
    p.PRTopMgn = p.PRBtmMgn = p.PRLftMgn = p.PRRgtMgn = 33;
    p.PNLocate = p.HFLocate = p.USLocate = 6;
    p.PNFontName = p.HFFontName = p.USFontName = QStringLiteral("ＭＳ 明朝");
    p.PNFontSize = p.HFFontSize = p.USFontSize = 14;
    p.PNFormat = QStringLiteral("#");
    p.PNStartNumb = 5;
    p.UserHdrFtr = QStringLiteral("前の値");
    return o;
}

TEST_F(DovraneFixture, OptionDefaultsForNullAndOutOfRangeValues)
{
    using Check = std::function<bool(const OptionSettings&)>;
    // One assignment list may set several columns at once; holds then judges the whole loaded
    // record.
    struct Case {
        const char* set;  // SQL assignments for the option row
        Check holds;
    };
    // The reference for fields where Null means "keep what the record has", such as NnckRnd,
    // BothUnit and Border.
    const OptionSettings s = Sentinel();
    // Null and a bad value need not end alike: PNFontSize keeps the record's 14 on Null but
    // becomes 10 on 0. Limits are tested on both sides, as YtRound 5 stays and 6 becomes 0. A
    // SICnvrt of 0 is loaded as 0, and only CalculationSiFactor turns it into 10.
    const Case cases[] = {
        {"NirInp = NULL", [](auto& o) { return !o.NirInp; }},
        {"NnckRnd = NULL", [&](auto& o) { return o.NnckRnd == s.NnckRnd; }},
        {"BothUnit = NULL", [&](auto& o) { return o.BothUnit == s.BothUnit; }},
        {"SICnvrt = NULL", [](auto& o) { return o.SICnvrt == 10; }},
        {"SICnvrt = -2", [](auto& o) { return o.SICnvrt == 10; }},
        {"SICnvrt = 0", [](auto& o) { return o.SICnvrt == 0 && CalculationSiFactor(o) == 10; }},
        {"SICnvrt = 9.80665", [](auto& o) { return o.SICnvrt == 9.80665 && CalculationSiFactor(o) == 9.80665; }},
        {"SIItalicOn = NULL, SISmallOn = NULL, CalRound = NULL",
         [&](auto& o) { return o.SIItalicOn && o.SISmallOn && o.CalRound; }},
        {"YtRound = NULL", [](auto& o) { return o.YtRound == 0; }},
        {"YtRound = 6", [](auto& o) { return o.YtRound == 0; }},
        {"YtRound = 5", [](auto& o) { return o.YtRound == 5; }},
        {"EoType = NULL", [](auto& o) { return o.EoType == 2; }},
        {"EoType = 0", [](auto& o) { return o.EoType == 2; }},
        {"CalHKind = NULL", [](auto& o) { return o.CalHKind == 1; }},
        {"CalHKind = 3", [](auto& o) { return o.CalHKind == 1; }},
        {"CalChukibo = NULL, GesKaso = NULL, GesMinPa = NULL",
         [](auto& o) { return o.CalChukibo && o.GesKaso && o.GesMinPa; }},
        {"BetaIKd = NULL, LspOk = NULL, HeniChng = NULL, HRSndnChng = NULL",
         [](auto& o) { return !o.BetaIKd && !o.LspOk && !o.HeniChng && !o.HRSndnChng; }},
        {"MaxNH = NULL", [](auto& o) { return o.MaxNH == 3; }},
        {"MaxNH = 0", [](auto& o) { return o.MaxNH == 3; }},
        {"Color = NULL, Border = NULL", [&](auto& o) { return o.page.Color && o.page.Border == s.page.Border; }},
        {"PRTopMgn = NULL, PRBtmMgn = NULL, PRLftMgn = NULL, PRRgtMgn = NULL",
         [](auto& o) {
             return o.page.PRTopMgn == 24 && o.page.PRBtmMgn == 10 && o.page.PRLftMgn == 21 && o.page.PRRgtMgn == 10;
         }},
        {"PNLocate = NULL, HFLocate = NULL, USLocate = NULL",
         [](auto& o) { return o.page.PNLocate == 6 && o.page.HFLocate == 6 && o.page.USLocate == 6; }},
        {"PNFontName = NULL, HFFontName = NULL, USFontName = NULL",
         [](auto& o) {
             return o.page.PNFontName == common::kDefaultPageFont && o.page.HFFontName == common::kDefaultPageFont &&
                    o.page.USFontName == common::kDefaultPageFont;
         }},
        {"PNFontSize = 0, HFFontSize = -5, USFontSize = -1",
         [](auto& o) { return o.page.PNFontSize == 10 && o.page.HFFontSize == 11 && o.page.USFontSize == 8; }},
        {"PNFormat = NULL", [](auto& o) { return o.page.PNFormat == QStringLiteral("- # -"); }},
        {"PNStartNumb = -3", [](auto& o) { return o.page.PNStartNumb == 1; }},
        {"PNStartNumb = NULL, PNFontSize = NULL",
         [&](auto& o) { return o.page.PNStartNumb == s.page.PNStartNumb && o.page.PNFontSize == s.page.PNFontSize; }},
        {"UserHdrFtr = NULL", [](auto& o) { return o.page.UserHdrFtr.isEmpty(); }},
        {"PNBold = NULL, PNItalic = NULL, HFBold = NULL, HFItalic = NULL, USBold = NULL, USItalic = NULL",
         [](auto& o) {
             return o.page.PNBold && o.page.PNItalic && o.page.HFBold && o.page.HFItalic && o.page.USBold &&
                    o.page.USItalic;
         }},
        {"NoHeadTitle = NULL, NoKenmei = NULL, TitleNoBG = NULL, NoHatch = NULL",
         [](auto& o) { return o.page.NoHeadTitle && o.page.NoKenmei && o.page.TitleNoBG && o.page.NoHatch; }},
    };
    const QString path = Template();
    platform::Database db = OpenFile(path);
    for (const Case& c : cases) {
        db.Execute(QStringLiteral("UPDATE \"オプション設定\" SET ") + QString::fromUtf8(c.set));
        // A fresh sentinel for each case, so that values loaded by the case before cannot pass for
        // kept ones.
        OptionSettings o = Sentinel();
        LoadOptionSettings(db, o, notes);
        EXPECT_TRUE(c.holds(o)) << c.set;
        // Puts full values back into the row through the open database. Without this the Nulls of
        // one case would still be there in the next.
        WriteOptionSettings(QString(), &db, Sentinel());
    }
}

// The template's stored values must agree with the fallbacks the cases above expect for Null, so a
// new file and a file with empty options behave alike.
TEST_F(DovraneFixture, TemplateOptionsAreTheDefaults)
{
    platform::Database db = OpenFile(Template());
    OptionSettings o;
    LoadOptionSettings(db, o, notes);
    EXPECT_EQ(o.SICnvrt, 10);
    EXPECT_EQ(o.EoType, 2);
    EXPECT_EQ(o.CalHKind, 1);
    EXPECT_EQ(o.MaxNH, 3);
    EXPECT_EQ(o.page.PRTopMgn, 24);
    EXPECT_EQ(o.page.PNFormat, QStringLiteral("- # -"));
    EXPECT_EQ(o.page.PNFontName, common::kDefaultPageFont);
}

TEST_F(DovraneFixture, OptionsWithoutARowKeepTheRecord)
{
    platform::Database db = OpenFile(Template());
    // The table stays and only its row goes; the load must then return without touching a single
    // field.
    db.DeleteAllRows(kOptionTable);
    OptionSettings o = Sentinel();
    LoadOptionSettings(db, o, notes);
    EXPECT_EQ(o, Sentinel());
}

TEST_F(DovraneFixture, OptionsRoundTripIntoTheTemplateWithoutPassword)
{
    const QString path = Template();
    OptionSettings written = Sentinel();
    // With a path and no database the function opens the file itself; the template must still be
    // unencrypted afterwards.
    WriteOptionSettings(path, nullptr, written);
    EXPECT_FALSE(platform::Database::Open(path).IsEncrypted());

    // An emptied user text is stored, not skipped.
    written.page.UserHdrFtr.clear();
    WriteOptionSettings(path, nullptr, written);
    platform::Database db = platform::Database::Open(path);
    // The sentinel's user text is not empty, so the comparison holds only if the load replaces it
    // with the emptied one.
    OptionSettings read = Sentinel();
    LoadOptionSettings(db, read, notes);
    EXPECT_EQ(read, written);
}

}  // namespace
}  // namespace dovrane
