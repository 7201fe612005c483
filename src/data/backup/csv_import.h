#pragma once
// The CSV import: the file read as RFC 4180 (";" between fields, or "," when the header has
// no ";" outside quotes; any line end; each line UTF-8, else Windows-1252), each line's columns turned
// into the values of the eighteen import targets, and the lines written in one transaction,
// a line refused leaving none of its rows. The file is read as a stream, a batch of lines at
// a time, so that what is held does not grow with the file: a field keeps its first
// kFieldChars characters, more than any label takes; a line whose comment or number was cut
// is refused and goes to the report as it stands (CutFieldTarget). Its parts: the file's
// reading (csv_file_reading.h), the fields' values (import_field_values.h) and the writer
// (import_line_writer.h); this header holds the run.

#include "data/backup/csv_file_reading.h"
#include "data/backup/import_field_values.h"
#include "data/backup/import_line_writer.h"

#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace backup {

// What the run asks of the window and shows on it. Everything but `progress` and
// `cancelled` is called before anything is written.
struct ImportHooks
{
    // The value of a blank mandatory target of the line; nothing abandons the line.
    std::function<std::optional<QString>(const CsvLine &line, const QString &caption)> ask;
    // The first line whose fields are not as many as the header's (`expected`); false gives
    // the run up, nothing written. The later ones go to the report without a word.
    std::function<bool(const CsvLine &line, qint32 expected)> wrongFieldCount;
    // A line with a quantity outside what a quantity holds.
    std::function<void(const CsvLine &line)> quantityOutOfRange;
    // A line refused because a field was cut (CutFieldTarget), with its target's caption.
    std::function<void(const CsvLine &line, const QString &caption)> fieldCut;
    // Every line's values were read: the writing starts.
    std::function<void()> writing;
    // The lines read and the lines written so far.
    std::function<void(qint32 read, qint32 done)> progress;
    // Asked after each line; true gives the run up, nothing written.
    std::function<bool()> cancelled;
};

struct ImportOutcome
{
    qint32 read = 0;
    // The lines in the report.
    qint32 notImported = 0;
    // The amounts and quantities not read whole, each named in the report.
    qint32 notReadWhole = 0;
    // The lines the writer refused, with their messages, in file order.
    QList<RefusedLine> refused;
};

// A whole run over the file. The file is read twice, from its start: first every line's
// values, asking what a blank mandatory value is, then, in the writer's transaction, again,
// a batch of lines at a time. The report, its heading (Import2016tit and the encoding read),
// then every line not taken as read and every amount or quantity not read whole
// (Import2154mes), in file order, is written to `reportPath` once the lines are. Nothing
// when cancelled; throws core::Error when the file cannot be read or changed between the
// readings, or the writer cannot start; nothing is then written.
std::optional<ImportOutcome> RunCsvImport(QIODevice &file, const ImportSetup &setup, const ImportText &text,
                                          const QString &reportPath, const ImportHooks &hooks);

// The report file's name from the language file when it is a bare file name; else the
// default.
QString reportFileName(const QString &fromLanguage);

} // namespace backup
