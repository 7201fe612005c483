#include "data/backup/csv_import.h"

#include "data/core/error.h"

#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

namespace backup {

QString reportFileName(const QString &fromLanguage)
{
    const QString name = fromLanguage.trimmed();
    const bool bare = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
                      !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
    return bare ? name : QStringLiteral("Import.txt");
}

namespace {

// A line of the report: a line not imported, by its number and its bytes in the file, or the
// note that names an amount or quantity of the line not read whole.
struct ReportLine
{
    qint32 number = 0;
    qint64 start = 0;
    qint64 end = 0;
    bool isNote = false;
    QString note;
};

// The number stored, as the user's settings write a number (their decimal mark, no grouping),
// to up to 15 significant digits.
QString storedNumber(double value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace

std::optional<ImportOutcome> RunCsvImport(QIODevice &file, const ImportSetup &setup, const ImportText &text,
                                          const QString &reportPath, const ImportHooks &hooks)
{
    const CsvEncodings encodings = CsvEncodingsOf(file);
    const auto cancelled = [&] { return hooks.cancelled && hooks.cancelled(); };
    ImportOutcome outcome;

    // The values of every line, asked for before anything is written: the answers given and
    // the lines not taken are kept by line number, and the values read again with them.
    QHash<qint32, QStringList> answers;
    QList<qint32> notTaken;
    QByteArray digest;
    {
        CsvReader reader(file, encodings);
        const qsizetype expected = reader.header().size();
        // A line that no check could refuse or ask about is only counted.
        reader.setPlainLines(CheckedPlainly(setup, expected));
        bool wrongCountTold = false;
        // The checks give a draft no value but whether its line is abandoned or holds a quantity
        // out of range: one draft serves every line.
        ImportDraft checked;
        QStringList given;
        CsvLine line;
        const ImportQuestion ask = [&](const QString &caption) {
            std::optional<QString> answer = hooks.ask ? hooks.ask(line, caption) : std::nullopt;
            if (answer) given.append(*answer);
            return answer;
        };
        while (reader.next(line)) {
            ++outcome.read;
            if (hooks.progress) hooks.progress(outcome.read, 0);
            if (cancelled()) return std::nullopt;
            if (line.plain) continue;
            if (line.fields.size() != expected) {
                // The first is told, and the user may give the run up there; the others go to
                // the report without a word, however many the file holds.
                if (!wrongCountTold && hooks.wrongFieldCount &&
                    !hooks.wrongFieldCount(line, qint32(expected)))
                    return std::nullopt;
                wrongCountTold = true;
                notTaken.append(line.number);
                continue;
            }
            // A field cut as it was read would give its target less than the file holds: the
            // line is refused whole, for the report keeps it as it stands.
            if (const int target = CutFieldTarget(line, setup)) {
                if (hooks.fieldCut) hooks.fieldCut(line, setup.captions.value(target));
                notTaken.append(line.number);
                continue;
            }
            checked.abandoned = checked.quantityOutOfRange = false;
            given.clear();
            for (qint16 c = 1; c <= expected; ++c)
                ImportFieldValue(checked, line.fields.at(c - 1), c, setup, ask, FieldPass::Checks);
            if (checked.quantityOutOfRange && !checked.abandoned && hooks.quantityOutOfRange)
                hooks.quantityOutOfRange(line);
            if (checked.abandoned || checked.quantityOutOfRange)
                notTaken.append(line.number);
            else if (!given.isEmpty())
                answers.insert(line.number, given);
        }
        digest = reader.digest();
    }

    if (hooks.writing) hooks.writing();
    QSaveFile report(reportPath);
    if (!report.open(QIODevice::WriteOnly)) throw core::Error(75, report.errorString());
    report.write((text(QStringLiteral("Import2016tit")) + QStringLiteral(" (") +
                  text(QStringLiteral("Import2148lab")) + u' ' + encodings.name() + QStringLiteral(")\r\n"))
                     .toUtf8());
    ImportWriter writer(setup, text, outcome.read);
    CsvReader reader(file, encodings);
    const qsizetype expected = reader.header().size();
    QList<ImportDraft> batch;
    // The lines not taken since the batch began, reported in file order with the batch's own.
    QList<ReportLine> pending;
    const auto writeBatch = [&]() -> bool {
        const auto progress = [&](qint32 done) {
            if (hooks.progress) hooks.progress(outcome.read, done);
        };
        std::optional<QList<RefusedLine>> refused = writer.write(batch, progress, hooks.cancelled);
        if (!refused) return false;
        QSet<qint32> notWritten;
        for (const RefusedLine &r : std::as_const(*refused)) {
            pending.append({r.number, r.start, r.end, false, {}});
            notWritten.insert(r.number);
        }
        // A line the writer refused is not imported: its notes, which tell a value imported, go.
        if (!notWritten.isEmpty())
            pending.removeIf([&](const ReportLine &l) { return l.isNote && notWritten.contains(l.number); });
        std::stable_sort(pending.begin(), pending.end(),
                         [](const auto &a, const auto &b) { return a.number < b.number; });
        for (const ReportLine &l : std::as_const(pending)) {
            if (l.isNote) {
                report.write(l.note.toUtf8() + "\r\n");
                ++outcome.notReadWhole;
            } else {
                CopyCsvLine(file, encodings, l.start, l.end, report);
                ++outcome.notImported;
            }
        }
        outcome.refused += *refused;
        batch.clear();
        pending.clear();
        return true;
    };
    constexpr qsizetype kBatch = 256, kPending = 4096;
    qsizetype nextNotTaken = 0;
    for (CsvLine line; reader.next(line);) {
        if (nextNotTaken < notTaken.size() && notTaken.at(nextNotTaken) == line.number) {
            ++nextNotTaken;
            pending.append({line.number, line.start, line.end, false, {}});
        } else {
            ImportDraft draft;
            draft.number = line.number;
            draft.raw = std::move(line.raw);
            draft.start = line.start;
            draft.end = line.end;
            QStringList given = answers.take(line.number);
            // The same answers again; a question not asked before abandons the line, which
            // the file's digest then tells has changed.
            const ImportQuestion ask = [&](const QString &) -> std::optional<QString> {
                if (given.isEmpty()) return std::nullopt;
                return given.takeFirst();
            };
            for (qint16 c = 1; c <= line.fields.size(); ++c)
                ImportFieldValue(draft, line.fields.at(c - 1), c, setup, ask);
            if (line.fields.size() != expected || draft.abandoned || draft.quantityOutOfRange) {
                pending.append({line.number, line.start, line.end, false, {}});
            } else {
                // Imported with what was read, and named in the report.
                for (const ImportDraft::NotReadWhole &n : std::as_const(draft.notReadWhole))
                    pending.append(
                        {line.number, 0, 0, true,
                         text(QStringLiteral("Import2154mes"))
                             .arg(QString::number(line.number), QString::number(n.column),
                                  setup.captions.value(n.target), n.text, storedNumber(n.stored))});
                batch.append(std::move(draft));
            }
        }
        if ((batch.size() >= kBatch || pending.size() >= kPending) && !writeBatch()) return std::nullopt;
    }
    if (!writeBatch()) return std::nullopt;
    if (reader.digest() != digest) throw core::Error(75, text(QStringLiteral("Import2150mes")));
    writer.commit();
    report.commit();
    return outcome;
}

} // namespace backup
