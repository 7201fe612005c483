#pragma once
// The record gateway: for each table one cached, updatable set of rows kept open between
// calls (its TableState), and the verbs that move rows between those rows and a table
// record: open, close, first, next, finders, add, update, delete and read. A table is
// described once (its query, id, the columns with their widths and stored forms, its
// finders, and the few behaviours in which tables differ); its named procedures are
// one-line calls of its RecordTable.
//
// Describing a table (a record FooRow with FooLib, FooLab, Foo_Id, FooMaj):
//
//   // foo.h: what the windows call and read
//   inline TableState FooState;
//   void FooOpen();  void FooClose();  void FooFirst(FooRow &rec);  void FooNext(FooRow &rec);
//   void FooFindId(FooRow &rec);  void FooFindLib(FooRow &rec);  void FooAdd(FooRow &rec);
//   void FooUpdate(FooRow &rec);  void FooDelete();  void FooRead(FooRow &rec);
//
//   // foo.cpp
//   RecordTable<FooRow> &foo()
//   {
//       static RecordTable<FooRow> t(FooState, [] {
//           auto d = describeTable<FooRow>(
//               QStringLiteral("Foo"), QStringLiteral("Foo_Id"),
//               QStringLiteral("SELECT * FROM Foo ORDER BY FooLib"),
//               QStringLiteral("Foo"), // the ErrTable word of every verb (d.words adjusts one verb)
//               {label(QStringLiteral("FooLib"), &FooRow::FooLib),
//                text(QStringLiteral("FooLab"), &FooRow::FooLab),
//                id(QStringLiteral("Foo_Id"), &FooRow::Foo_Id),
//                stamp(QStringLiteral("FooMaj"), &FooRow::FooMaj)},
//               &FooClose,    // called when the data base closes its tables
//               &FooFindLib); // Add lands on the new row through it
//           d.updateRequeries = true; // the few behaviours in which tables differ
//           return d;
//       }());
//       return t;
//   }
//   void FooOpen() { foo().open(); }
//   void FooFindLib(FooRow &rec)
//   {
//       static const Finder<FooRow> f{{byLabel(label(QStringLiteral("FooLib"), &FooRow::FooLib))}};
//       foo().find(rec, f);
//   }
//   void FooDelete() { foo().removeAtBookmark(); }
//
// The differences between tables, and where they go:
// - rows of the current owner only: a "?" in the query and queryValues returning
//   {core::CurCli}; the owner is bound when the rows are opened.
// - an Open that upgrades or creates its table: the table's own Open procedure, given in
//   `open`, which calls addMissingColumns or createMissingTable (table_upgrades.h) and then
//   openRows(); openCreating() does the whole of it for a table created when missing.
// - finders: Finder::countAll (count test on the rows held rather than RowCount),
//   Finder::keepFilter (false: the filter is dropped after the read, so Next walks the
//   whole table from its first row), Finder::lastMatch (the latest of the matches);
//   keys by value, by label (escaped in the record, whole or trimmed), or Finder::where
//   for values taken from other records or the current selection.
// - Next: NextMode::Frame, StopAtEnd (no move at the end), FromBookmark (drops the filter
//   and goes on from the row last reached); nextKeepsBookmark false for a table whose Next
//   keeps no bookmark.
// - Add: addRequeries, trimBack (the trimmed texts put back into the record), beforeWrite
//   (adjusts the record first), addExtras (columns only Add writes), addLandsOnNewRow (the
//   record ends on the added row even when its re-find reached another row of the same
//   key); Update: updateOpens, updateRequeries; Close:
//   closeCancelsEdit; Read: afterRead completes it, or `read` replaces it.
// - Delete: removeAtBookmark() or removeById(id), each with or without the reconnection.
// - texts that travel outside the record (a comment, a label of the interface language):
//   the table's own procedures write them beside writeColumns() (comments.cpp, colours.cpp).
//
// What the verbs do (every verb first stores its word of `words` in ErrTable):
// - open: once; opens the data base when it is closed, opens the rows of the query (its
//   values bound from queryValues), RowCount := their count (taken when first asked for),
//   Status := 0 when there are rows, else -1. A table whose Open does more (upgrades, creating the table)
//   gives its own Open in `open`; every verb that opens on demand calls that one.
// - close: closes the rows (cancelling a pending write first when closeCancelsEdit).
// - first: drops the filter and reads the first row; next: moves on within the filter
//   (NextMode); find: filters on the finder's keys and reads the first match, leaving the
//   filter set or not. Status is 0 on a row, -1 on none; Bookmark names the row reached.
//   A finder whose count test fails, or that matches nothing, blanks the record.
// - read: Status 0 copies the current row column by column (a Null column gives blanks
//   or 0, or the field's own null value; labels get their apostrophes back); otherwise the
//   record is blanked (a default record). A table with its own read gives it in `read`.
// - add: writes a new row from the record (never its id), stamps it, RowCount + 1,
//   requeries, lands on it through `refind`; update: rewrites the row at Bookmark. Both
//   set DataDirty to "1".
// - removeAtBookmark / removeById: delete one row, count it out, requery, set DataDirty to
//   "1", then (when asked) reopen the main connection, which closes every table; each
//   reopens on its next use.
// Stored forms: a label keeps "#" for each apostrophe (escaped in the caller's record);
// a blank text is stored as blanks of the column's width, any other text trimmed.
// Finders take their values as filter conditions, never as SQL text.

#include "data/db/connection.h"
#include "data/db/fixed_text.h"
#include "data/db/table_state.h"
#include "data/db/table_upgrades.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <type_traits>

namespace db {

// The context word each verb stores in ErrTable; an empty word leaves ErrTable as it is.
struct Words
{
    QString open, close, first, next, find, add, update, del, read;

    static Words all(const QString &w) { return {w, w, w, w, w, w, w, w, w}; }
};

// How Next moves.
enum class NextMode {
    Frame,        // on from the cursor within the filter; moving past the end is an error
    StopAtEnd,    // as Frame, but at the end it reports no row instead of moving
    FromBookmark, // drops the filter and moves on from the row last reached
};

// How a record field travels to and from its column.
enum class Form {
    Id,       // given by the data base: read, never written
    RowStamp, // the row stamp: read, written as the time of the write
    Number,   // stored as the record holds it
    Text,     // stored trimmed, or as blanks of the column's width when blank
    Label,    // as Text, with "#" for each apostrophe (escaped in the record itself)
};

template <class Row> struct Field
{
    QString column;
    Form form = Form::Number;
    int width = 0;   // of a text column: the blanks that stand for a blank text
    QVariant ifNull; // what a Null column reads as (invalid: blanks or 0)
    std::function<QVariant(const Row &)> get;
    std::function<void(Row &, const QVariant &)> set;

    Field &columnWidth(int w)
    {
        width = w;
        return *this;
    }
    Field &nullReadsAs(const QVariant &v)
    {
        ifNull = v;
        return *this;
    }
};

template <class Row, class T> Field<Row> field(const QString &column, T Row::*member, Form form)
{
    Field<Row> f;
    f.column = column;
    f.form = form;
    if constexpr (std::is_same_v<T, QString>) {
        f.get = [member](const Row &r) { return QVariant(r.*member); };
        f.set = [member](Row &r, const QVariant &v) { r.*member = v.toString(); };
    } else if constexpr (requires { T::width; }) {
        f.width = T::width;
        f.get = [member](const Row &r) { return QVariant((r.*member).str()); };
        f.set = [member](Row &r, const QVariant &v) { r.*member = v.toString(); };
    } else if constexpr (std::is_same_v<T, float>) {
        f.get = [member](const Row &r) { return QVariant(double(r.*member)); };
        f.set = [member](Row &r, const QVariant &v) { r.*member = v.toFloat(); };
    } else {
        f.get = [member](const Row &r) { return QVariant::fromValue(r.*member); };
        f.set = [member](Row &r, const QVariant &v) { r.*member = v.template value<T>(); };
    }
    return f;
}
template <class Row, class T> Field<Row> number(const QString &column, T Row::*member)
{
    return field(column, member, Form::Number);
}
template <class Row> Field<Row> id(const QString &column, qint32 Row::*member)
{
    return field(column, member, Form::Id);
}
template <class Row, class T> Field<Row> text(const QString &column, T Row::*member)
{
    return field(column, member, Form::Text);
}
template <class Row, class T> Field<Row> label(const QString &column, T Row::*member)
{
    return field(column, member, Form::Label);
}
template <class Row> Field<Row> stamp(const QString &column, Fixed<16> Row::*member)
{
    return field(column, member, Form::RowStamp);
}

// How a finder puts a record field into its filter.
enum class Match {
    Value,        // the field as the record holds it (numbers; texts whole)
    Label,        // the whole field after "#" replaced its apostrophes in the record
    TrimmedLabel, // the same, trimmed
};

template <class Row> struct Key
{
    Field<Row> field;
    Match match = Match::Value;
};
template <class Row> Key<Row> byValue(const Field<Row> &f)
{
    return {f, Match::Value};
}
template <class Row> Key<Row> byLabel(const Field<Row> &f)
{
    return {f, Match::Label};
}
template <class Row> Key<Row> byTrimmedLabel(const Field<Row> &f)
{
    return {f, Match::TrimmedLabel};
}

template <class Row> struct Finder
{
    QVector<Key<Row>> keys;
    bool countAll = false;  // the count test counts the rows held rather than RowCount
    bool keepFilter = true; // false: the filter is dropped again after the read
    bool lastMatch = false; // the last of the matches is taken rather than the first
    // The filter when its values come from elsewhere than the record (other records,
    // the current selection); the keys are then unused.
    std::function<Filter(const Row &)> where = {};
};

template <class Row> struct TableDesc
{
    QString table;    // the table the rows are written to
    QString idColumn; // its id, which also names a row for Bookmark
    QString query;
    std::function<QVariantList()> queryValues; // values bound to the query's "?"
    Words words;
    void (*open)() = nullptr;      // the table's own Open, when it does more than the frame's
    void (*close)() = nullptr;     // the table's Close
    void (*read)(Row &) = nullptr; // the table's own Read
    void (*refind)(Row &) = nullptr;
    std::function<void(Row &)> afterRead;   // completes the frame's read
    std::function<void(Row &)> beforeWrite; // adjusts the record before Add and Update write it
    QVector<Field<Row>> fields;             // read in this order; written in this order, id and stamp aside
    bool trimBack = false;                  // the trimmed texts written are put back into the record
    std::function<void(Recordset &)> addExtras; // columns that Add alone writes, after the record's
    bool addRequeries = true;
    bool addLandsOnNewRow = false; // after its re-find, Add stands on the row it added
    bool updateOpens = false;
    bool updateRequeries = false;
    NextMode next = NextMode::Frame;
    bool nextKeepsBookmark = true;
    bool closeCancelsEdit = false;
};

// A description with what every table gives: its name, id, query, one context word for
// every verb, its columns and the verbs that its Close and its Add's re-find are.
template <class Row>
TableDesc<Row> describeTable(const QString &table, const QString &idColumn, const QString &query,
                             const QString &word, QVector<Field<Row>> fields, void (*close)(),
                             void (*refind)(Row &) = nullptr)
{
    TableDesc<Row> d;
    d.table = table;
    d.idColumn = idColumn;
    d.query = query;
    d.words = Words::all(word);
    d.fields = std::move(fields);
    d.close = close;
    d.refind = refind;
    return d;
}

// The steps the verbs share, on a table's state.
namespace gateway {
void setContext(const QString &word);
void openRows(TableState &st, const QString &table, const QString &idColumn, const QString &query,
              const QVariantList &values, void (*close)());
void closeRows(TableState &st, bool cancelEdit);
// Drops the filter; positions on the first row (Status, Bookmark).
void moveFirst(TableState &st);
void moveNext(TableState &st, NextMode mode, bool keepBookmark);
// Whether the rows may hold a row sought: the family's count (or, with `countAll`, the rows
// counted) says they hold some, or a save is under way. A save asks the data file as it is
// now, whatever was counted: another copy of the program may have added that row since.
bool mayHoldRows(const TableState &st, bool countAll = false);
// Sets the filter and takes its first match.
void filterRows(TableState &st, const Filter &filter);
// Status and Bookmark from the rows the current filter shows.
void takeFirstMatch(TableState &st);
// Moves to the last row the filter shows and keeps its bookmark.
void takeLastMatch(TableState &st);
// Makes the Bookmark row current again (when there is one).
void returnToBookmark(TableState &st);
void writeStamp(Recordset &rs, const QString &column);
// Deletes the current row, then counts it out (afterDelete).
void deleteCurrent(TableState &st, bool reconnect);
// After a row was deleted: drops the filter, counts the row out (RowCount 0 and Status -1
// when no row is left), requeries, marks the data changed, and reopens the main
// connection when asked.
void afterDelete(TableState &st, bool reconnect);
void markChanged();
QVariant nullAs(const QVariant &v, const QVariant &ifNull);
} // namespace gateway

template <class Row> class RecordTable
{
public:
    RecordTable(TableState &state, TableDesc<Row> desc) : st_(state), d_(std::move(desc)) {}
    RecordTable(const RecordTable &) = delete;
    RecordTable &operator=(const RecordTable &) = delete;

    TableState &state() const { return st_; }
    const TableDesc<Row> &desc() const { return d_; }

    // The frame's Open.
    void open()
    {
        if (st_.ready()) return;
        if (!BaseOpen) zzInitmirl();
        gateway::setContext(d_.words.open);
        openRows();
    }
    // The frame's Open for a table that older data files may lack: the table is created
    // first when the data file has none, and `seed` then writes its first rows.
    void openCreating(void (*seed)() = nullptr)
    {
        if (st_.ready()) return;
        if (!BaseOpen) zzInitmirl();
        gateway::setContext(d_.words.open);
        if (createMissingTable(d_.table) && seed) {
            seed();
            close();
        }
        openRows();
    }
    // Opens the rows of the query, with no other step.
    void openRows()
    {
        gateway::openRows(st_, d_.table, d_.idColumn, d_.query,
                          d_.queryValues ? d_.queryValues() : QVariantList{}, d_.close);
    }
    // The table's own Open when it is not open.
    void openIfNeeded()
    {
        if (st_.ready()) return;
        if (d_.open)
            d_.open();
        else
            open();
    }
    void close()
    {
        gateway::setContext(d_.words.close);
        gateway::closeRows(st_, d_.closeCancelsEdit);
    }
    void first(Row &rec)
    {
        gateway::setContext(d_.words.first);
        openIfNeeded();
        gateway::moveFirst(st_);
        read(rec);
    }
    void next(Row &rec)
    {
        gateway::setContext(d_.words.next);
        openIfNeeded();
        gateway::moveNext(st_, d_.next, d_.nextKeepsBookmark);
        read(rec);
    }
    void find(Row &rec, const Finder<Row> &f)
    {
        gateway::setContext(d_.words.find);
        openIfNeeded();
        st_.Rs.clearFilter();
        if (!gateway::mayHoldRows(st_, f.countAll))
            st_.Status = -1;
        else
            gateway::filterRows(st_, f.where ? f.where(rec) : filterOf(rec, f));
        if (f.lastMatch && st_.Status == 0) gateway::takeLastMatch(st_);
        read(rec);
        if (!f.keepFilter) st_.Rs.clearFilter();
    }
    void add(Row &rec)
    {
        gateway::setContext(d_.words.add);
        openIfNeeded();
        st_.Rs.addNew();
        writeColumns(rec);
        if (d_.addExtras) d_.addExtras(st_.Rs);
        st_.Rs.update();
        const QVariant added = st_.Rs.bookmark();
        ++st_.RowCount;
        if (d_.addRequeries) st_.Rs.requery();
        if (d_.refind) d_.refind(rec);
        if (d_.addLandsOnNewRow && (st_.Status != 0 || st_.Bookmark != added)) {
            // The re-find reached an older row of the same key: the new row is the one.
            st_.Rs.setBookmark(added);
            st_.Status = 0;
            st_.Bookmark = added;
            read(rec);
        }
        gateway::markChanged();
    }
    void update(Row &rec)
    {
        gateway::setContext(d_.words.update);
        if (d_.updateOpens) openIfNeeded();
        gateway::returnToBookmark(st_);
        writeColumns(rec);
        st_.Rs.update();
        if (d_.updateRequeries) st_.Rs.requery();
        gateway::markChanged();
    }
    // Deletes the row at Bookmark.
    void removeAtBookmark(bool reconnect = true)
    {
        gateway::setContext(d_.words.del);
        st_.Rs.setBookmark(st_.Bookmark);
        gateway::deleteCurrent(st_, reconnect);
    }
    // Deletes the row of this id among the rows held.
    void removeById(qint32 idValue, bool reconnect = true)
    {
        gateway::setContext(d_.words.del);
        st_.Rs.clearFilter();
        st_.Rs.setFilter({{d_.idColumn, idValue}});
        gateway::deleteCurrent(st_, reconnect);
    }
    void read(Row &rec)
    {
        if (d_.read)
            d_.read(rec);
        else
            readColumns(rec);
    }
    // The frame's read.
    void readColumns(Row &rec)
    {
        gateway::setContext(d_.words.read);
        if (st_.Status != 0) {
            rec = Row{};
            return;
        }
        for (const Field<Row> &f : d_.fields) {
            f.set(rec, gateway::nullAs(st_.Rs.value(f.column), f.ifNull));
            if (f.form == Form::Label) {
                QString t = f.get(rec).toString();
                UnescapeApos(t);
                f.set(rec, t);
            }
        }
        if (d_.afterRead) d_.afterRead(rec);
    }
    // The frame's writes of Add and Update into the current or new row, stamp included.
    void writeColumns(Row &rec)
    {
        if (d_.beforeWrite) d_.beforeWrite(rec);
        for (const Field<Row> &f : d_.fields) {
            switch (f.form) {
            case Form::Id:
                break;
            case Form::RowStamp:
                gateway::writeStamp(st_.Rs, f.column);
                break;
            case Form::Number:
                st_.Rs.setValue(f.column, f.get(rec));
                break;
            case Form::Text:
            case Form::Label: {
                QString t = f.get(rec).toString();
                if (f.form == Form::Label) {
                    EscapeApos(t);
                    f.set(rec, t);
                }
                if (d_.trimBack) f.set(rec, t.trimmed());
                st_.Rs.setValue(f.column, storedText(t, f.width));
                break;
            }
            }
        }
    }
    // The filter of a finder's keys, escaping the labels in the record.
    Filter filterOf(Row &rec, const Finder<Row> &f) const
    {
        Filter out;
        for (const Key<Row> &k : f.keys) {
            QVariant v = k.field.get(rec);
            if (k.match != Match::Value) {
                QString t = v.toString();
                EscapeApos(t);
                k.field.set(rec, t);
                v = k.match == Match::TrimmedLabel ? t.trimmed() : t;
            }
            out.append({k.field.column, v});
        }
        return out;
    }

private:
    TableState &st_;
    TableDesc<Row> d_;
};

} // namespace db
