/*
 * Writes the table of the stock list to a file in the format that core::FmtExpCode selects. Code
 * "4" takes a path without asking, writes a workbook and opens it. The other codes go through a
 * save dialog that comes back until the name is acceptable, and a cancelled dialog ends the export
 * before anything is written. The writing itself runs inside core::Handle in both paths, and the
 * result of that call decides whether an HTML file is offered for opening.
 */
#include "windows/stock/stock_list_export_command.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/reference_records.h"
#include "data/stock/stock_list_workbook.h"
#include "ui/frame/background_picture.h"
#include "ui/frame/help.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace stock {

namespace {

const QString kName = QStringLiteral("Fmirl5");

// The suffix carries its dot while the accepted extensions do not, because they are compared with
// QFileInfo::suffix, which returns the part after the last dot.
struct Format
{
    const char *filterKey;
    const char *suffix;     // appended to a name without extension
    QStringList extensions; // accepted, in lower case
};

QString text(const char *key)
{
    return core::ResString(QString::fromLatin1(key));
}

// The file chosen for the export, its extension checked and its replacement agreed; empty
// when the user cancelled.
QString chooseFile(QWidget *window, const Format &format)
{
    // Left only by a cancel or by an agreed path; a wrong extension or a refused replacement opens
    // a new dialog.
    for (;;) {
        QFileDialog dialog(window, core::AppTitle + u' ' + text("Fmirl50428tit"));
        dialog.setObjectName(QStringLiteral("Dial1"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The replacement is asked below, once the name has its extension.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        const QStringList filters = frame::pictureFilters(text(format.filterKey));
        if (!filters.isEmpty()) dialog.setNameFilters(filters);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        QString path = dialog.selectedFiles().constFirst().trimmed();
        // Only the file name is tested, so a dot in a folder name does not count as an extension.
        // For CSV, "stock" becomes "stock.CSV", "stock.csv" is kept, and "stock.v2" brings the
        // dialog back without a message.
        QString title = QFileInfo(path).fileName();
        if (!title.contains(u'.')) {
            path += QLatin1String(format.suffix);
            title += QLatin1String(format.suffix);
        } else if (!format.extensions.contains(QFileInfo(title).suffix().toLower())) {
            continue;
        }
        // Tested after the suffix is added, so the question concerns the file that would really be
        // overwritten.
        if (QFileInfo::exists(path)) {
            core::MsgTitle = text("Fmirl50562mes");
            if (core::ShowMsg(text("Fmirl50304mes") + u' ' + title + u'?',
                              core::msg::YesNo | core::msg::Question,
                              text("Fmirl50428tit")) != core::msg::IdYes)
                continue;
        }
        return path;
    }
}

// Only the first character of the setting counts.
QChar separator(const QString &key, const QString &defaultValue)
{
    const QString value = core::SettingGet(key, defaultValue);
    // An empty setting gives a blank.
    return value.isEmpty() ? QChar(u' ') : value.at(0);
}

} // namespace

void ExportStockList(QWidget *window, const OutputTable &table)
{
    core::MsgTitle.clear();
    const QString code = core::FmtExpCode;
    if (code == QLatin1String("4")) {
        core::Handle(kName, QStringLiteral("MExp_Click"), [&] {
            core::ErrStep = QStringLiteral("Clic sur le menu Exporter");
            const QString path = newWorkbookPath();
            // Thrown inside the guard, so that neither the writing nor the opening is reached
            // without a path.
            if (path.isEmpty())
                throw core::Error(core::errnum::PathFileAccess, QStringLiteral("Path/File access error"));
            WriteWorkbook(table, path);
            core::OpenUrl(QUrl::fromLocalFile(path));
        });
        return;
    }
    // Static objects, whose addresses identify the format in the comparisons with &kCsv and &kHtml
    // below.
    static const Format kCsv{"Fmirl50454mes", ".CSV", {QStringLiteral("csv")}};
    static const Format kHtml{"Fmirl52520mes", ".html", {QStringLiteral("htm"), QStringLiteral("html")}};
    static const Format kXml{"Fmirl51366mes", ".xml", {QStringLiteral("xml")}};
    // Any code but those of the other formats ("0" when none was chosen, a blank for an empty
    // setting) is CSV, as the options window shows it.
    const Format *format = code == QLatin1String("2") ? &kHtml : code == QLatin1String("3") ? &kXml : &kCsv;
    const QString path = chooseFile(window, *format);
    if (path.isEmpty()) return;
    const bool decimals = db::CliDevise.Decim;
    const bool written = core::Handle(kName, QStringLiteral("MExp_Click"), [&] {
        core::ErrStep = QStringLiteral("Clic sur le menu Exporter");
        if (format == &kCsv)
            WriteCsv(table, path, separator(QStringLiteral("CarSepar"), QStringLiteral(";")),
                     separator(QStringLiteral("DecSepar"), QStringLiteral(".")));
        else if (format == &kHtml)
            WriteHtml(table, path, core::AppTitle, decimals);
        else
            WriteXml(table, path, QDateTime::currentDateTime(), core::DateOrder, decimals);
    });
    // A failed export must not lead to an offer to open its file; CSV and XML end here without a
    // question.
    if (written && format == &kHtml) {
        core::MsgTitle = text("Fmirl51232mes");
        if (core::ShowMsg(text("Fmirl52522mes"), core::msg::YesNo | core::msg::Question,
                          text("Fmirl50428tit")) == core::msg::IdYes)
            core::OpenUrl(QUrl::fromLocalFile(path));
    }
}

} // namespace stock
