#pragma once
// The writer of an import: the lines' reference values found or added, their movements, stock
// lines and comments written, in one transaction, a line refused leaving none of its rows.

#include "data/backup/import_field_values.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace backup {

// A line the writer refused: its number, its text as read, the reason shown and its bytes
// in the file.
struct RefusedLine
{
    qint32 number = 0;
    QString raw;
    QString message;
    qint64 start = 0;
    qint64 end = 0;
};

// The texts of the writer's messages by key ("Import2034mes" ...).
using ImportText = std::function<QString(const QString &key)>;

// Writes the lines of a run in one transaction, a batch at a time: a line whose step fails,
// or whose write the database refuses, leaves none of its rows and is listed. Everything is
// undone unless commit() is called.
class ImportWriter
{
public:
    // Begins the transaction and finds or adds the supplier type that the added suppliers
    // take (Import0776lab); throws core::Error when it cannot be. `lines`: the lines the run
    // will write, as far as they are known before it writes.
    ImportWriter(const ImportSetup &setup, const ImportText &text, qint64 lines = 0);
    ~ImportWriter();
    ImportWriter(const ImportWriter &) = delete;
    ImportWriter &operator=(const ImportWriter &) = delete;

    // Writes the lines; `progress` runs after each line with the lines written in the run so
    // far, and `cancelled` is asked after each line. Returns the lines refused, or nothing
    // when cancelled. A database error outside the lines is thrown.
    std::optional<QList<RefusedLine>> write(const QList<ImportDraft> &drafts,
                                            const std::function<void(qint32)> &progress,
                                            const std::function<bool()> &cancelled);
    void commit();

    struct Run;

private:
    std::unique_ptr<Run> run_;
};

// The lines written in one run of ImportWriter; the lines refused, or nothing when cancelled
// (then nothing is written).
std::optional<QList<RefusedLine>> WriteImportLines(const QList<ImportDraft> &drafts, const ImportSetup &setup,
                                                   const ImportText &text,
                                                   const std::function<void(qint32)> &progress,
                                                   const std::function<bool()> &cancelled);
} // namespace backup
