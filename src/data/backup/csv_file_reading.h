#pragma once
// The reading of a CSV import file: RFC 4180 (";" between fields, or "," when the header has
// no ";" outside quotes; any line end; each line UTF-8, else Windows-1252), read as a stream,
// a record at a time, so that what is held does not grow with the file: a field keeps its
// first kFieldChars characters, more than any label takes.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace backup {

// The characters a field keeps: the widest fixed column a target fills has 64; a comment,
// the one target without a width, keeps as many, and a longer one refuses its line.
inline constexpr int kFieldChars = 4096;

// How the file's text is read, line by line: a line that is valid UTF-8 as UTF-8, any other as
// Windows-1252, so that one line pasted from another source garbles none of the others. A line
// ends at each carriage return or line feed; the byte-order mark that may start the file is
// no text.
struct CsvEncodings
{
    // The bytes read as Windows-1252, as ranges [first, second) of the file in file order; a
    // run of such lines is one range.
    QList<std::pair<qint64, qint64>> windows1252;
    // Some line holds a character beyond ASCII written in UTF-8.
    bool utf8 = false;

    // "UTF-8", "Windows-1252", or "UTF-8, Windows-1252" when the file holds lines of both.
    QString name() const;
    // The bytes from the file offset `at` on, as UTF-8.
    QByteArray toUtf8(QByteArrayView bytes, qint64 at) const;
};
// The encoding of every line, read from the file's start; the file is left at its start.
CsvEncodings CsvEncodingsOf(QIODevice &file);

// One record of the file: its fields (each cut to kFieldChars characters), its text as read
// (as much of it as a message shows), the file line it starts on, and where its bytes lie in
// the file, line ends after it left out.
struct CsvLine
{
    QStringList fields;
    QList<int> cutFields; // the fields (from 0) that held more than kFieldChars characters
    QString raw;
    qint32 number = 0;
    qint64 start = 0;
    qint64 end = 0;
    // A plain line (CsvReader::setPlainLines): counted, its fields and its text not read.
    bool plain = false;
};

// What makes a line plain to a reader's caller that needs a line's fields only when they could
// refuse it: the line holds `fields` fields, each of `filled` (from 0) holds a printable ASCII
// character, and each of `smallNumbers` holds nothing or at most four digits, blanks aside.
struct PlainLines
{
    qsizetype fields = 0;
    QList<int> filled;
    QList<int> smallNumbers;
};

// Reads the records of a file from its start, one at a time: the first that is not blank
// names the columns, and every later one that is not blank is a line. Throws core::Error when
// the file cannot be read.
class CsvReader
{
public:
    CsvReader(QIODevice &file, const CsvEncodings &encodings);
    ~CsvReader();
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    // The columns' names, trimmed; empty when the file holds no record.
    const QStringList &header() const;
    // The next line; false at the end of the file.
    bool next(CsvLine &line);
    // From the next record on, a line that is plain so, on one line of the file and without a
    // quote, comes back from next() marked plain, with its number and its place in the file.
    void setPlainLines(const PlainLines &plain);
    // A digest of every byte read so far: two readings of the whole file give the same one
    // only when the file did not change in between.
    QByteArray digest() const;

    struct State;

private:
    std::unique_ptr<State> s_;
};

// The file as read: the header's column names, then every record that is not blank (blank
// lines are passed over wherever they stand).
struct CsvContent
{
    QStringList header;
    QList<CsvLine> lines;
};

// Reads a whole file held in memory.
CsvContent ReadCsv(const QByteArray &bytes);
// The line's bytes in the file, [start, end), in UTF-8, and a line end, written to `out`; the
// file is left where it was.
void CopyCsvLine(QIODevice &file, const CsvEncodings &encodings, qint64 start, qint64 end, QIODevice &out);

} // namespace backup
