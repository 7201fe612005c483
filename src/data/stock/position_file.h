#pragma once
// A position work file: the places chosen for the bottles of an entry ("Entrees.tmp") or
// of an exit ("Sorties.tmp") until they are saved. One record of 40 bytes per bottle, in
// the order the places were chosen, nothing else: the rack's name in 32 bytes and the cell
// in 8, each a Latin-1 text padded with blanks. The file lies in the private temporary
// folder; the window that made it keeps it open until it discards it.

#include "data/db/fixed_text.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QFile;

namespace stock {

// One bottle's place: the rack's name (Rng.Nom) and the cell as the cell pickers show it,
// the row label, a comma, a blank and the column number ("B, 7").
struct RngPosRecord
{
    db::Fixed<32> Nom;
    db::Fixed<8> LigCol;
};

// A position work file of the entry or the exit window, named by that window.
class PositionFile
{
public:
    static constexpr qint64 kRecordSize = 40;

    explicit PositionFile(QString fileName);
    ~PositionFile();
    PositionFile(const PositionFile &) = delete;
    PositionFile &operator=(const PositionFile &) = delete;

    // The file in the private temporary folder.
    QString path() const;
    bool isOpen() const;
    // Closes the file and deletes it; a file already gone, or that cannot go, is no error.
    void discard();
    // Discards the file, then creates it empty and keeps it open for reading and writing.
    void recreate();
    // Adds a record at the end.
    void append(const RngPosRecord &record);
    // The records in the file, and the one at byte 40 * index.
    qint32 count() const;
    RngPosRecord read(qint32 index) const;
    QList<RngPosRecord> readAll() const;
    // Replaces the whole content with these records.
    void rewrite(const QList<RngPosRecord> &records);

    static QByteArray encode(const RngPosRecord &record);
    static RngPosRecord decode(const QByteArray &bytes);

private:
    QFile &file() const;

    QString fileName_;
    std::unique_ptr<QFile> file_;
};

// The entry's position file, "Entrees.tmp"; it stays open from one entry window to the
// next.
PositionFile &EntreesFile();

} // namespace stock
