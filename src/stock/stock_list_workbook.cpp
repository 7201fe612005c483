/*
 * Writes a table of texts to an xlsx workbook with libxlsxwriter. newWorkbookPath first creates an
 * empty, uniquely named file in the temporary folder and returns its path, or an empty string on
 * failure. WriteWorkbook then writes the captions in row 0 and the table rows below them, one
 * after the other. A library error at opening or closing ends in fail, which throws a core::Error.
 */
#include "stock/stock_list_workbook.h"

#include "core/app_paths.h"
#include "core/error.h"

#include <QFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace stock {

namespace {

// The ground of the captions: the light tint (80 %) of the office theme's fourth accent.
constexpr lxw_color_t kCaptionGround = 0xFFF2CC;

[[noreturn]] void fail(const QString &path, lxw_error error)
{
    // The file may already exist, empty or half written, so it is removed before the error is
    // thrown.
    QFile::remove(path);
    throw core::Error(
        core::errnum::PathFileAccess,
        QStringLiteral("Path/File access error: %1 (%2)").arg(path, QString::fromUtf8(lxw_strerror(error))));
}

lxw_format *captionFormat(lxw_workbook *book, bool right)
{
    lxw_format *f = workbook_add_format(book);
    format_set_bold(f);
    format_set_border(f, LXW_BORDER_MEDIUM);
    format_set_pattern(f, LXW_PATTERN_SOLID);
    format_set_bg_color(f, kCaptionGround);
    if (right) format_set_align(f, LXW_ALIGN_RIGHT);
    return f;
}

} // namespace

QString newWorkbookPath()
{
    const QString dir = core::GetTempDir();
    if (dir.isEmpty()) return {};
    // The name is appended directly, so the folder must end with its separator. Without
    // auto-removal the file outlives this object and keeps the name reserved.
    QTemporaryFile file(dir + QStringLiteral("Etats-XXXXXX.xlsx"));
    file.setAutoRemove(false);
    if (!file.open()) return {};
    return file.fileName();
}

void WriteWorkbook(const OutputTable &table, const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    // Its work files go to the same private folder as the workbook.
    QByteArray tmpdir = QFile::encodeName(core::GetTempDir());
    // In constant-memory mode a row is flushed once a later one begins, so cells must be written
    // in row order.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir.isEmpty() ? nullptr : tmpdir.data();
    lxw_workbook *book = workbook_new_opt(file.constData(), &options);
    if (!book) fail(path, LXW_ERROR_CREATING_XLSX_FILE);
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *caption = captionFormat(book, false);
    lxw_format *captionRight = captionFormat(book, true);
    lxw_format *right = workbook_add_format(book);
    format_set_align(right, LXW_ALIGN_RIGHT);
    const auto n = lxw_col_t(table.columns.size());
    // The last two columns are aligned right: of 7 columns, those at index 5 and 6.
    const auto alignedRight = [n](lxw_col_t c) { return c + 2 >= n; };
    for (lxw_col_t c = 0; c < n; ++c) {
        const OutputColumn &col = table.columns.at(c);
        const QByteArray text = col.hidden ? QByteArray() : col.caption.toUtf8();
        lxw_format *f = alignedRight(c) ? captionRight : caption;
        if (text.isEmpty())
            worksheet_write_blank(sheet, 0, c, f);
        else
            worksheet_write_string(sheet, 0, c, text.constData(), f);
    }
    lxw_row_t r = 1;
    for (const QStringList &row : table.rows) {
        for (lxw_col_t c = 0; c < n; ++c) {
            // A skipped cell still uses up its column index, so the cells after it stay under
            // their captions.
            if (table.columns.at(c).hidden || qsizetype(c) >= row.size() || row.at(c).isEmpty()) continue;
            const QByteArray text = row.at(c).toUtf8();
            worksheet_write_string(sheet, r, c, text.constData(), alignedRight(c) ? right : nullptr);
        }
        ++r;
    }
    worksheet_activate(sheet);
    // Closing writes the file and frees the workbook, even on an error, so book must not be used
    // afterwards.
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR) fail(path, error);
}

} // namespace stock
