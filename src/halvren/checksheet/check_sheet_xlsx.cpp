/*
 * Turns a filled sheet into a workbook and puts it at the target path in one step. libxlsxwriter
 * writes a draft into a temporary folder, libzip then patches the draft's workbook part, and the
 * finished bytes are handed to the atomic file writer. The draft has to be closed before the
 * patch, since closing is what writes it to disk. Error codes from both libraries become
 * platform::VbError, and the target is touched only in the last statement of the export. The sheet
 * model counts rows and columns from 1, the library from 0, hence the - 1 in the calls.
 */
#include "halvren/checksheet/check_sheet.h"

#include "platform/files/atomic_file.h"
#include "platform/vb/vb_error.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>
#include <zip.h>

#include <map>
#include <memory>
#include <tuple>

namespace halvren {

namespace {

const char* const kFontName = "ＭＳ Ｐゴシック";
constexpr double kRowHeight = 13.5;
constexpr double kTitleRowHeight = 18;

[[noreturn]] void Fail(const QString& what)
{
    throw platform::VbError(platform::kErrDeviceIo, QStringLiteral("ブックを作成できませんでした。(%1)").arg(what));
}

void Check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        Fail(QString::fromUtf8(lxw_strerror(error)));
}

// One spreadsheet format per look, number format and border.
class Formats {
public:
    // The formats belong to the workbook, which frees them when it is closed, so this object must
    // not be used after that.
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* Get(CellStyle style, int decimals, bool rightBorder)
    {
        const auto key = std::make_tuple(style, decimals, rightBorder);
        if (const auto it = formats_.find(key); it != formats_.end())
            return it->second;
        lxw_format* f = workbook_add_format(book_);
        format_set_font_name(f, kFontName);
        format_set_font_size(f, style == CellStyle::Title ? 12 : 10);
        switch (style) {
        case CellStyle::Title: format_set_bold(f); break;
        case CellStyle::Header:
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_bg_color(f, 0xE0E0E0);
            format_set_bottom(f, LXW_BORDER_THIN);
            break;
        case CellStyle::Unit: format_set_align(f, LXW_ALIGN_CENTER); break;
        case CellStyle::Input: format_set_bg_color(f, 0xFFFFE0); break;
        case CellStyle::Override: format_set_bg_color(f, 0xFFE0C0); break;
        case CellStyle::Label:
        case CellStyle::Formula: break;
        }
        if (decimals >= 0) {
            // Three decimals give "0.000", none gives "0"; a negative count leaves the general
            // format.
            const QByteArray pattern = decimals == 0 ? QByteArrayLiteral("0") : "0." + QByteArray(decimals, '0');
            format_set_num_format(f, pattern.constData());
        }
        if (rightBorder) {
            format_set_right(f, LXW_BORDER_MEDIUM);
            format_set_right_color(f, LXW_COLOR_BLACK);
        }
        formats_.emplace(key, f);
        return f;
    }

private:
    lxw_workbook* book_;
    std::map<std::tuple<CellStyle, int, bool>, lxw_format*> formats_;
};

void WriteCell(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const SheetCell& cell, lxw_format* format)
{
    switch (cell.kind) {
    case SheetCell::Kind::Number: Check(worksheet_write_number(ws, row, col, cell.number, format)); break;
    case SheetCell::Kind::Text:
        Check(worksheet_write_string(ws, row, col, cell.text.toUtf8().constData(), format));
        break;
    case SheetCell::Kind::Formula:
        // The cached number is stored beside the formula, so a viewer that does not recalculate
        // still shows the program's value.
        Check(worksheet_write_formula_num(ws, row, col, cell.text.toUtf8().constData(), format, cell.number));
        break;
    }
}

void WriteSheet(lxw_workbook* book, const CheckSheet& sheet)
{
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.toUtf8().constData());
    if (!ws)
        Fail(QStringLiteral("シート"));
    Formats formats(book);

    Check(worksheet_set_column(ws, 0, 0, 2, nullptr));
    Check(worksheet_set_column(ws, 1, 1, 30, nullptr));
    Check(worksheet_set_column(ws, 2, 3, 8, nullptr));
    // With lastCol = 7, indices 4 to 6 are columns E to G, index 7 is the narrow column H and
    // everything from index 8 on is hidden. Both fill routines set lastCol to at least 5, so the
    // range starting at E is never reversed.
    Check(worksheet_set_column(ws, 4, static_cast<lxw_col_t>(sheet.lastCol - 1), 15, nullptr));
    Check(worksheet_set_column(ws, static_cast<lxw_col_t>(sheet.lastCol), static_cast<lxw_col_t>(sheet.lastCol), 2,
                               nullptr));
    lxw_row_col_options hidden{};
    hidden.hidden = LXW_TRUE;
    Check(worksheet_set_column_opt(ws, static_cast<lxw_col_t>(sheet.lastCol + 1), LXW_COL_MAX - 1, LXW_DEF_COL_WIDTH,
                                   nullptr, &hidden));
    // Unused rows are hidden by default; the used ones carry their own height, which keeps them shown.
    worksheet_set_default_row(ws, LXW_DEF_ROW_HEIGHT, LXW_TRUE);
    for (int row = 1; row <= sheet.lastRow; ++row) {
        const bool hide = sheet.HiddenRows().count(row) > 0;
        Check(worksheet_set_row_opt(ws, static_cast<lxw_row_t>(row - 1), row == 1 ? kTitleRowHeight : kRowHeight,
                                    nullptr, hide ? &hidden : nullptr));
    }

    for (const auto& [row, cols] : sheet.Merges()) {
        const SheetCell* first = sheet.At(row, cols.first);
        // The merged block takes its first cell's look; the border belongs to its last column.
        lxw_format* f = formats.Get(first ? first->style : CellStyle::Label, first ? first->decimals : -1,
                                    sheet.HasRightBorder(row, cols.second));
        // Merging writes its own empty string into the first cell, so the cell's real content has
        // to be written afterwards with the same format.
        Check(worksheet_merge_range(ws, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(cols.first - 1),
                                    static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(cols.second - 1), "", f));
        if (first)
            WriteCell(ws, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(cols.first - 1), *first, f);
    }
    auto merged = [&](int row, int col) {
        for (const auto& [r, cols] : sheet.Merges()) {
            if (r == row && col >= cols.first && col <= cols.second)
                return true;
        }
        return false;
    };
    for (const auto& [at, cell] : sheet.Cells()) {
        // Cells inside a merged block are skipped: the first one is already written, and content
        // in the others would lie hidden under the merge.
        if (merged(at.first, at.second))
            continue;
        WriteCell(ws, static_cast<lxw_row_t>(at.first - 1), static_cast<lxw_col_t>(at.second - 1), cell,
                  formats.Get(cell.style, cell.decimals, sheet.HasRightBorder(at.first, at.second)));
    }
    // Border cells without content.
    for (int row = 1; row <= sheet.lastRow; ++row) {
        for (int col = 1; col <= sheet.lastCol; ++col) {
            if (sheet.HasRightBorder(row, col) && !sheet.At(row, col) && !merged(row, col)) {
                Check(worksheet_write_blank(ws, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(col - 1),
                                            formats.Get(CellStyle::Label, -1, true)));
            }
        }
    }

    for (const auto& [at, comment] : sheet.Comments()) {
        lxw_comment_options options{};
        options.visible = LXW_COMMENT_DISPLAY_HIDDEN;
        options.x_scale = 1.12;
        options.y_scale = 0.62;
        options.font_name = const_cast<char*>(kFontName);
        options.font_size = 9;
        Check(worksheet_write_comment_opt(ws, static_cast<lxw_row_t>(at.first - 1),
                                          static_cast<lxw_col_t>(at.second - 1), comment.text.toUtf8().constData(),
                                          &options));
    }

    worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
    worksheet_set_selection(ws, 0, 0, 0, 0);
    worksheet_activate(ws);
    // No format unlocks its cells, so the input cells are read-only as well while the protection
    // is on.
    worksheet_protect(ws, nullptr, nullptr);
}

// Workbook protection (structure locked with the password's legacy hash); the writer library offers
// sheet protection only, so the element goes into the package's workbook part.
void ProtectWorkbook(const QString& path, const QString& password)
{
    int error = 0;
    // Until zip_close succeeds, leaving this function discards the changes and the draft stays as
    // it was.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(QFile::encodeName(path).constData(), 0, &error),
                                                           &zip_discard);
    if (!archive)
        Fail(QStringLiteral("zip"));
    const char* const part = "xl/workbook.xml";
    zip_stat_t st;
    if (zip_stat(archive.get(), part, 0, &st) != 0)
        Fail(QString::fromLatin1(part));
    QByteArray xml(static_cast<qsizetype>(st.size), '\0');
    {
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive.get(), part, 0), &zip_fclose);
        // A short read fails as well, since a cut workbook part would make the package unreadable.
        if (!file || zip_fread(file.get(), xml.data(), st.size) != static_cast<zip_int64_t>(st.size))
            Fail(QString::fromLatin1(part));
    }
    // The workbook schema fixes the order of the elements, and workbookProtection has to stand
    // before bookViews.
    const qsizetype at = xml.indexOf("<bookViews>");
    if (at < 0)
        Fail(QString::fromLatin1(part));
    const QByteArray hash = QByteArray::number(lxw_hash_password(password.toUtf8().constData()), 16).toUpper();
    xml.insert(at, "<workbookProtection workbookPassword=\"" + hash + "\" lockStructure=\"1\"/>");

    // The last argument 0 leaves the buffer with xml, which libzip reads only when the archive is
    // closed; xml must therefore live and stay unchanged until zip_close.
    zip_source_t* source = zip_source_buffer(archive.get(), xml.constData(), static_cast<zip_uint64_t>(xml.size()), 0);
    if (!source)
        Fail(QString::fromLatin1(part));
    if (zip_file_add(archive.get(), part, source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        // The archive takes over the source only when the call succeeds, so after a failure it is
        // freed here.
        zip_source_free(source);
        Fail(QString::fromLatin1(part));
    }
    if (zip_close(archive.get()) != 0)
        Fail(QString::fromUtf8(zip_strerror(archive.get())));
    // A successful zip_close has already freed the archive; without the release the deleter would
    // free it again. After a failed close the archive still exists, and the pointer discards it
    // while the exception leaves.
    archive.release();
}

}  // namespace

void ExportCalcSheet(const CheckSheetInput& input, const QString& path, const QString& password)
{
    // Type 1 is the oval; any other value gets the circular sheet.
    const CheckSheet sheet = input.shaft.Type == 1 ? FillOvalSheet(input) : FillCircleSheet(input);

    // The folder and the draft in it are removed on return and on an exception alike.
    QTemporaryDir work;
    if (!work.isValid())
        Fail(QStringLiteral("一時フォルダ"));
    const QString draft = work.filePath(QStringLiteral("sheet.xlsx"));
    lxw_workbook* book = workbook_new(QFile::encodeName(draft).constData());
    if (!book)
        Fail(QStringLiteral("workbook"));
    try {
        WriteSheet(book, sheet);
    } catch (...) {
        // workbook_close also frees the workbook, so it is needed after a failure too; its own
        // error is dropped here so that the first one reaches the caller.
        workbook_close(book);
        throw;
    }
    Check(workbook_close(book));
    ProtectWorkbook(draft, password);

    QFile file(draft);
    if (!file.open(QIODevice::ReadOnly))
        Fail(draft);
    platform::WriteFileAtomically(path, file.readAll());
}

QString CheckSheetFailureMessage(const platform::VbError& error)
{
    return QStringLiteral("チェックシートを出力できませんでした。|") + error.description();
}

}  // namespace halvren
