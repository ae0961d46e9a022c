#include "halvren/data/data_file.h"

#include "halvren/data/field_io.h"
#include "halvren/data/program_values.h"
#include "platform/db/database.h"
#include "platform/vb/numbers.h"

#include <QDir>

namespace halvren {

namespace fio = field_io;

namespace {

const QString kOptionTable = QStringLiteral("オプション設定");
const QString kControlTable = QStringLiteral("制御データ");
const QString kPaperTable = QStringLiteral("用紙サイズ");
const QString kDefaultFont = QStringLiteral("ＭＳ Ｐゴシック");

}  // namespace

QString DeclaredType(FieldType type)
{
    switch (type) {
    case FieldType::YesNo:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        return QStringLiteral("INTEGER");
    case FieldType::Double:
        return QStringLiteral("REAL");
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date:
        return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

platform::Database OpenProjectDatabase(const QString& path, const QString& password, bool exclusive,
                                       bool readOnly)
{
    platform::Database::OpenFlags flags = platform::Database::NoFlags;
    if (exclusive) {
        flags |= platform::Database::Exclusive;
    }
    if (readOnly) {
        flags |= platform::Database::ReadOnly;
    }
    return platform::Database::Open(path, password, flags);
}

bool CheckDataFileVersion(const QString& path, const QString& password, QString& message)
{
    message.clear();
    // Read-only: a file the user may only read can still be opened (and saved under another name).
    platform::Database db = OpenProjectDatabase(path, password, true, true);
    const QList<platform::DbRecord> rows = db.ReadRows(kControlTable);
    db.Close();
    QStringList notes;
    std::int32_t v = 0;
    if (!rows.isEmpty()) {
        fio::Read(fio::StoredRow(rows.first(), kControlTable, &notes), QStringLiteral("Version"), v);
    }
    const std::int32_t limit = 10000 * kProgramMajor + 100 * kProgramMinor + 99;
    if (!notes.isEmpty()) {
        message = notes.first() + QStringLiteral("|このバージョンで扱うことはできません。");
    } else if (v > limit) {
        message = QStringLiteral("このデータは、上位バージョンにより保存されています。|"
                                 "このバージョンで扱うことはできません。");
    } else if (v < 10500) {
        message = QStringLiteral("このデータは、かなり下位バージョンにより保存されています。|"
                                 "このバージョンで扱うことはできません。|"
                                 "一度 Ver 1.5.0以降で保存後、使用してください。");
    }
    return !message.isEmpty();
}

QString OpenFailureMessage(const QString& path, int errorNumber)
{
    return QDir::toNativeSeparators(path) + (errorNumber == platform::kDbUnrecognisedFormat
                                                 ? QStringLiteral("||はﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀとして読み込めません。")
                                                 : QStringLiteral("||を開くことができません。"));
}

bool EnsureTableField(platform::Database& db, const QString& table, const QString& column, int /*size*/,
                      FieldType type)
{
    return db.EnsureColumn(table, column, DeclaredType(type));
}

bool DropTableField(platform::Database& db, const QString& table, const QString& column)
{
    return db.DropColumn(table, column);
}

void UpgradeDataFileSchema(platform::Database& db)
{
    for (const char* name : {"NoHeadTitle", "NoKenmei", "CalRound"}) {
        EnsureTableField(db, kOptionTable, QString::fromLatin1(name), 0, FieldType::YesNo);
    }
    DropTableField(db, kOptionTable, QStringLiteral("CalFigure"));
    for (const char* name : {"TitleNoBG", "NoHatch", "KrLPt5"}) {
        EnsureTableField(db, kOptionTable, QString::fromLatin1(name), 0, FieldType::YesNo);
    }
    EnsureTableField(db, kControlTable, QStringLiteral("Author"), 0, FieldType::Memo);
    EnsureTableField(db, kControlTable, QStringLiteral("Writer"), 0, FieldType::Memo);
    EnsureTableField(db, kControlTable, QStringLiteral("WriteDate"), 0, FieldType::Date);
    EnsureTableField(db, kControlTable, QStringLiteral("Note"), 0, FieldType::Memo);
}

namespace {

// The "A1" paper of the catalogue, or its first paper when there is none named so.
void ReadDefaultPaper(const TableDatabase& tables, PaperSize& paper)
{
    try {
        PaperSizeList papers;
        tables.LoadPaperSizes(papers);
        for (const PaperSize& p : papers) {
            if (p.Name == QLatin1String("A1")) {
                paper = p;
                return;
            }
        }
        if (!papers.IsEmpty()) {
            paper = papers(1);
        }
    } catch (const platform::VbError&) {
        // no catalogue: the paper stays unset and the options check asks for one
    }
}

void ReadWithNullDefault(const fio::StoredRow& row, const QString& name, std::int16_t& out,
                         std::int16_t fallback)
{
    out = fallback;
    fio::Read(row, name, out);
}

void ReadWithNullDefault(const fio::StoredRow& row, const QString& name, QString& out,
                         const QString& fallback)
{
    out = fallback;
    fio::Read(row, name, out);
}

void ReadTextHeight(const fio::StoredRow& row, const QString& name, double& out)
{
    if (const auto n = fio::Number(row, name)) {
        out = *n / 10;
    }
}

}  // namespace

void ReadOptionSettings(platform::Database& db, OptionSettings& o, const TableDatabase& tables, QStringList& notes)
{
    const fio::StoredRow row = fio::FirstRow(db, kOptionTable, notes);
    const auto name = [](const char* n) { return QString::fromLatin1(n); };

    fio::Read(row, name("Color"), o.Color);
    fio::Read(row, name("Border"), o.Border);
    fio::Read(row, name("SgaDown"), o.SgaDown);
    fio::Read(row, name("CalPltOnly"), o.CalPltOnly);
    ReadWithNullDefault(row, name("PRTopMgn"), o.PRTopMgn, 24);
    ReadWithNullDefault(row, name("PRBtmMgn"), o.PRBtmMgn, 10);
    ReadWithNullDefault(row, name("PRLftMgn"), o.PRLftMgn, 21);
    ReadWithNullDefault(row, name("PRRgtMgn"), o.PRRgtMgn, 10);
    fio::Read(row, name("PNLocate"), o.PNLocate);
    ReadWithNullDefault(row, name("PNFontName"), o.PNFontName, kDefaultFont);
    fio::Read(row, name("PNFontSize"), o.PNFontSize);
    if (o.PNFontSize <= 0) {
        o.PNFontSize = 10;
    }
    fio::Read(row, name("PNBold"), o.PNBold);
    fio::Read(row, name("PNItalic"), o.PNItalic);
    ReadWithNullDefault(row, name("PNFormat"), o.PNFormat, QStringLiteral("- # -"));
    fio::Read(row, name("PNStartNumb"), o.PNStartNumb);
    if (o.PNStartNumb < 1) {
        o.PNStartNumb = 1;
    }
    fio::Read(row, name("HFLocate"), o.HFLocate);
    ReadWithNullDefault(row, name("HFFontName"), o.HFFontName, kDefaultFont);
    fio::Read(row, name("HFFontSize"), o.HFFontSize);
    if (o.HFFontSize <= 0) {
        o.HFFontSize = 11;
    }
    fio::Read(row, name("HFBold"), o.HFBold);
    fio::Read(row, name("HFItalic"), o.HFItalic);
    ReadWithNullDefault(row, name("UserHdrFtr"), o.UserHdrFtr, QString());
    fio::Read(row, name("USLocate"), o.USLocate);
    ReadWithNullDefault(row, name("USFontName"), o.USFontName, kDefaultFont);
    fio::Read(row, name("USFontSize"), o.USFontSize);
    if (o.USFontSize <= 0) {
        o.USFontSize = 8;
    }
    fio::Read(row, name("USBold"), o.USBold);
    fio::Read(row, name("USItalic"), o.USItalic);
    fio::Read(row, name("NoHeadTitle"), o.NoHeadTitle);
    fio::Read(row, name("NoKenmei"), o.NoKenmei);
    fio::Read(row, name("TitleNoBG"), o.TitleNoBG);
    fio::Read(row, name("NoHatch"), o.NoHatch);

    PaperSize& paper = o.DrawingPaper;
    fio::Read(row, name("PSName"), paper.Name);
    fio::Read(row, name("PSHeight"), paper.Height);
    fio::Read(row, name("PSWidth"), paper.Width);
    fio::Read(row, name("PSLFtMgn"), paper.LeftMargin);
    fio::Read(row, name("PSRgtMgn"), paper.RightMargin);
    fio::Read(row, name("PSTopMgn"), paper.TopMargin);
    fio::Read(row, name("PSBtmMgn"), paper.BottomMargin);
    if (paper.Height <= 0 || paper.Width <= 0) {
        ReadDefaultPaper(tables, paper);
    }

    fio::Read(row, name("StampH"), o.StampH);
    fio::Read(row, name("StampW"), o.StampW);
    fio::Read(row, name("ScaleMain"), o.ScaleMain);
    fio::Read(row, name("ScaleSub"), o.ScaleSub);
    fio::Read(row, name("FrameLine"), o.FrameLine);
    fio::Read(row, name("FukkoDraw"), o.FukkoDraw);
    fio::Read(row, name("PlateDrawType"), o.PlateDrawType);
    fio::Read(row, name("SectionArrange"), o.SectionArrange);
    fio::Read(row, name("SunpoType"), o.SunpoType);
    ReadTextHeight(row, name("MjhMainTitle"), o.MjhMainTitle);
    ReadTextHeight(row, name("MjhSubTitle"), o.MjhSubTitle);
    ReadTextHeight(row, name("MjhBuzai"), o.MjhBuzai);
    ReadTextHeight(row, name("MjhSunpo"), o.MjhSunpo);
    fio::Read(row, name("CalRound"), o.CalRound);
    fio::Read(row, name("KrLPt5"), o.KrLPt5);
    fio::Read(row, name("BothUnit"), o.BothUnit);
    o.SICnvrt = 10;
    fio::Read(row, name("SICnvrt"), o.SICnvrt);
    fio::Read(row, name("ItalicOn"), o.ItalicOn);
    fio::Read(row, name("SmallOn"), o.SmallOn);
    fio::Read(row, name("ResultOff"), o.ResultOff);
}

namespace {

// Text heights are kept as whole tenths of a millimetre.
int TenthsOf(double height)
{
    return platform::CInt(height * 10);
}

platform::DbRecord OptionRow(const OptionSettings& o)
{
    const PaperSize& p = o.DrawingPaper;
    return platform::DbRecord{
        {QStringLiteral("Color"), o.Color},
        {QStringLiteral("Border"), int(o.Border)},
        {QStringLiteral("SgaDown"), o.SgaDown},
        {QStringLiteral("CalPltOnly"), o.CalPltOnly},
        {QStringLiteral("PRTopMgn"), int(o.PRTopMgn)},
        {QStringLiteral("PRBtmMgn"), int(o.PRBtmMgn)},
        {QStringLiteral("PRLftMgn"), int(o.PRLftMgn)},
        {QStringLiteral("PRRgtMgn"), int(o.PRRgtMgn)},
        {QStringLiteral("PNLocate"), int(o.PNLocate)},
        {QStringLiteral("PNFontName"), o.PNFontName},
        {QStringLiteral("PNFontSize"), int(o.PNFontSize)},
        {QStringLiteral("PNBold"), o.PNBold},
        {QStringLiteral("PNItalic"), o.PNItalic},
        {QStringLiteral("PNFormat"), o.PNFormat},
        {QStringLiteral("PNStartNumb"), int(o.PNStartNumb)},
        {QStringLiteral("HFLocate"), int(o.HFLocate)},
        {QStringLiteral("HFFontName"), o.HFFontName},
        {QStringLiteral("HFFontSize"), int(o.HFFontSize)},
        {QStringLiteral("HFBold"), o.HFBold},
        {QStringLiteral("HFItalic"), o.HFItalic},
        {QStringLiteral("UserHdrFtr"), o.UserHdrFtr},
        {QStringLiteral("USLocate"), int(o.USLocate)},
        {QStringLiteral("USFontName"), o.USFontName},
        {QStringLiteral("USFontSize"), int(o.USFontSize)},
        {QStringLiteral("USBold"), o.USBold},
        {QStringLiteral("USItalic"), o.USItalic},
        {QStringLiteral("NoHeadTitle"), o.NoHeadTitle},
        {QStringLiteral("NoKenmei"), o.NoKenmei},
        {QStringLiteral("TitleNoBG"), o.TitleNoBG},
        {QStringLiteral("NoHatch"), o.NoHatch},
        {QStringLiteral("PSName"), p.Name},
        {QStringLiteral("PSHeight"), p.Height},
        {QStringLiteral("PSWidth"), p.Width},
        {QStringLiteral("PSLFtMgn"), p.LeftMargin},
        {QStringLiteral("PSRgtMgn"), p.RightMargin},
        {QStringLiteral("PSTopMgn"), p.TopMargin},
        {QStringLiteral("PSBtmMgn"), p.BottomMargin},
        {QStringLiteral("StampH"), int(o.StampH)},
        {QStringLiteral("StampW"), int(o.StampW)},
        {QStringLiteral("ScaleMain"), int(o.ScaleMain)},
        {QStringLiteral("ScaleSub"), int(o.ScaleSub)},
        {QStringLiteral("FrameLine"), o.FrameLine},
        {QStringLiteral("FukkoDraw"), int(o.FukkoDraw)},
        {QStringLiteral("PlateDrawType"), int(o.PlateDrawType)},
        {QStringLiteral("SectionArrange"), int(o.SectionArrange)},
        {QStringLiteral("SunpoType"), int(o.SunpoType)},
        {QStringLiteral("MjhMainTitle"), TenthsOf(o.MjhMainTitle)},
        {QStringLiteral("MjhSubTitle"), TenthsOf(o.MjhSubTitle)},
        {QStringLiteral("MjhBuzai"), TenthsOf(o.MjhBuzai)},
        {QStringLiteral("MjhSunpo"), TenthsOf(o.MjhSunpo)},
        {QStringLiteral("CalRound"), o.CalRound},
        {QStringLiteral("KrLPt5"), o.KrLPt5},
        {QStringLiteral("BothUnit"), o.BothUnit},
        {QStringLiteral("SICnvrt"), o.SICnvrt},
        {QStringLiteral("ItalicOn"), o.ItalicOn},
        {QStringLiteral("SmallOn"), o.SmallOn},
        {QStringLiteral("ResultOff"), o.ResultOff},
    };
}

}  // namespace

void WriteOptionSettings(const QString& path, const QString& password, platform::Database* db,
                         const OptionSettings& options)
{
    const platform::DbRecord row = OptionRow(options);
    if (db) {
        db->UpdateFirstRow(kOptionTable, row);
        return;
    }
    platform::Database own = OpenProjectDatabase(path, password, true, false);
    own.UpdateFirstRow(kOptionTable, row);
    own.Close();
}

}  // namespace halvren
