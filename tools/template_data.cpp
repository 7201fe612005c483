/*
 * Fills the reference tables of an open database from the semicolon-separated lists of a template
 * folder, in one language. loadTemplateData() runs a Loader, which reads each list with
 * readLines(), picks the cells of the language and passes the rows to its Writer, which checks
 * them against the schema and inserts them. Countries, regions and appellations must load in that
 * order, because the ids of new rows are kept for the lists that refer to them. The first error is
 * printed and ends the load with false. No transaction is opened here, so undoing earlier rows is
 * up to the caller.
 */
#include "template_data.h"

#include "data/db/schema.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <sqlite3.h>

#include <cstdio>

namespace {

using Values = QVector<QPair<QString, QVariant>>;

// One line of a list file, split at ";", with where it came from.
struct Line
{
    // The bare file name without its folder, as the messages show it.
    QString file;
    int number = 0;
    // Trimmed, and exactly as many as readLines() was asked for, so the loaders index them without
    // checking.
    QStringList cells;

    // Gives for example "regions.csv:12", the start of the messages about a line.
    QString where() const { return QStringLiteral("%1:%2").arg(file).arg(number); }
};

// The order of the language columns of colours, containers and exit types.
const QString kLanguageLetters = QStringLiteral("FSEGDPIC");

// Returns false whatever the text, so that a caller can print and give up in one statement: return
// fail(...).
bool fail(const QString &text)
{
    std::fprintf(stderr, "mirl-mkdb: %s\n", qPrintable(text));
    return false;
}

// Appends the data lines of a list to *out and stops at the first line with a wrong number of
// fields. There is no quoting, so a label cannot contain ";".
bool readLines(const QString &folder, const QString &name, int cells, QVector<Line> *out)
{
    QFile f(folder + u'/' + name);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(f.fileName()));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString text = lines.at(i);
        // A comment needs its "#" in the very first column; after a blank, the line is read as
        // data.
        if (text.trimmed().isEmpty() || text.startsWith(u'#')) continue;
        // Counted over all lines, skipped ones included, so that the number matches what an editor
        // shows.
        Line line{name, i + 1, text.split(u';')};
        for (QString &c : line.cells)
            c = c.trimmed();
        if (line.cells.size() != cells)
            return fail(QStringLiteral("%1: %2 fields expected").arg(line.where()).arg(cells));
        out->append(line);
    }
    return true;
}

// A label cell: "label" or "label|short label".
struct Label
{
    // The full label.
    QString lib;
    // The short label: the text after the bar, or the start of the full label.
    QString lab;
};

// "Grenache|Gren" gives "Grenache" and "Gren". Without a bar the first 8 characters serve, trimmed
// again as the cut can fall after a blank: "Pouilly Fumé" gives "Pouilly". A short label written
// after the bar is not cut; if it is too wide for its column, Writer::insert() refuses it.
Label parseLabel(const QString &cell)
{
    const qsizetype bar = cell.indexOf(u'|');
    if (bar < 0) return {cell, cell.left(8).trimmed()};
    return {cell.left(bar).trimmed(), cell.mid(bar + 1).trimmed()};
}

// Inserts rows through the schema description, so that a wrong table, column or text width is
// reported with its list line. It uses the caller's connection and does not close it.
class Writer
{
public:
    explicit Writer(sqlite3 *db)
        : db_(db), stamp_(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHH:mm:ss")))
    {}

    // Adds a row; texts are stored as the program stores labels (apostrophes as "#", a
    // blank text as blanks of the column's width). Sets *id to the new row's id.
    bool insert(const Line &line, const QString &tableName, Values values, qint64 *id = nullptr)
    {
        const db::schema::Table *table = db::schema::findTable(tableName);
        if (!table) return fail(QStringLiteral("%1: no table %2").arg(line.where(), tableName));
        // Every table ends with its stamp column.
        values.append({table->columns.last().name, stamp_});
        QStringList names, marks;
        // Taken by reference: the stored form of a text replaces the value in place, and the
        // binding loop below reads it from there. Names, marks and values keep the same order,
        // which makes value i parameter i + 1.
        for (auto &[name, value] : values) {
            const db::schema::Column *c = table->column(name);
            if (!c) return fail(QStringLiteral("%1: no column %2.%3").arg(line.where(), tableName, name));
            // Numbers and booleans pass unchanged; the stamp is a string and goes through the same
            // checks as the labels.
            if (c->kind == db::schema::Kind::Text && value.typeId() == QMetaType::QString) {
                QString text = value.toString().trimmed();
                text.replace(u'\'', u'#');
                // Too long a text is an error and is not cut. The length is counted in characters,
                // not UTF-8 bytes: "Rosé" counts as 4.
                if (text.size() > c->size)
                    return fail(QStringLiteral("%1: \"%2\" is longer than the %3 characters of %4.%5")
                                    .arg(line.where(), text)
                                    .arg(c->size)
                                    .arg(tableName, name));
                value = text.isEmpty() ? QString(c->size, u' ') : text;
            }
            names.append(QLatin1Char('"') + c->name + QLatin1Char('"'));
            marks.append(QStringLiteral("?"));
        }
        const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                   .arg(table->name, names.join(u','), marks.join(u','))
                                   .toUtf8();
        sqlite3_stmt *st = nullptr;
        // A failed prepare leaves no statement behind, so there is nothing to finalize on this
        // path.
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return fail(QStringLiteral("%1: %2").arg(line.where(), QString::fromUtf8(sqlite3_errmsg(db_))));
        for (int i = 0; i < values.size(); ++i) {
            const QVariant &v = values.at(i).second;
            // Booleans and row ids are bound as integers, true as 1; whatever is not listed goes
            // in as text.
            switch (v.typeId()) {
            case QMetaType::Double:
                sqlite3_bind_double(st, i + 1, v.toDouble());
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Bool:
                sqlite3_bind_int64(st, i + 1, v.toLongLong());
                break;
            default: {
                const QByteArray text = v.toString().toUtf8();
                // SQLite must take its own copy, because `text` is gone at the end of this block,
                // before the statement runs.
                sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
            }
        }
        // An INSERT returns no rows, so anything but SQLITE_DONE is a failure, such as a broken
        // constraint.
        const bool ok = sqlite3_step(st) == SQLITE_DONE;
        // Finalized before the test so that both paths release the statement. After a failed step,
        // finalizing reports the same error again, so sqlite3_errmsg() below still describes it.
        sqlite3_finalize(st);
        if (!ok)
            return fail(QStringLiteral("%1: %2").arg(line.where(), QString::fromUtf8(sqlite3_errmsg(db_))));
        // Has to be read before the next insert on this connection, which would replace it.
        if (id) *id = sqlite3_last_insert_rowid(db_);
        return true;
    }

private:
    sqlite3 *db_;
    // Taken once in the constructor, so the rows of one load share the same stamp.
    QString stamp_;
};

// Holds the choice of language and the ids found so far while the lists are loaded in turn; made
// for a single run().
class Loader
{
public:
    Loader(sqlite3 *db, const QString &folder, const QString &language)
        : w_(db), folder_(folder), lang_(language)
    {}

    // Sets the language members first, since the list methods depend on them.
    bool run()
    {
        // The position is also the offset of the language in the FR;EN;SP columns: EN gives 1.
        // Another name gives -1, refused below before it can be used as an index.
        langColumn_ =
            QStringList{QStringLiteral("FR"), QStringLiteral("EN"), QStringLiteral("SP")}.indexOf(lang_);
        if (langColumn_ < 0) return fail(QStringLiteral("unknown template language %1").arg(lang_));
        // The letter of the template's language among the eight label columns.
        langLetter_ = QStringLiteral("FES").at(langColumn_);
        // && works from left to right and stops at the first false, which both fixes the order of
        // the lists and skips the rest after an error.
        return currencies() && lists() && colours() && containers() && exitTypes() && grapes() &&
               countries() && regions() && appellations();
    }

private:
    // The cell of the template's language among the FR;EN;SP cells starting at `first`.
    QString inLanguage(const Line &l, int first) const { return l.cells.at(first + langColumn_); }

    bool currencies()
    {
        // code;rate;date;decimals;FR;EN;SP
        QVector<Line> lines;
        if (!readLines(folder_, QStringLiteral("currencies.csv"), 7, &lines)) return false;
        for (const Line &l : lines) {
            bool ok = false;
            const double rate = l.cells.at(1).toDouble(&ok);
            if (!ok) return fail(QStringLiteral("%1: bad rate").arg(l.where()));
            // The decimals cell becomes a boolean: "0" is false and any other text, even a blank
            // one, is true. The date is stored as the text in the list.
            if (!w_.insert(l, QStringLiteral("Devise"),
                           {{QStringLiteral("DevLib"), inLanguage(l, 4)},
                            {QStringLiteral("DevCod"), l.cells.at(0)},
                            {QStringLiteral("Taux"), rate},
                            {QStringLiteral("Decim"), l.cells.at(3) != QLatin1String("0")},
                            {QStringLiteral("DatEff"), l.cells.at(2)}}))
                return false;
        }
        return true;
    }

    // One file serves many tables: the first cell of a line names the table that the label goes
    // to.
    bool lists()
    {
        // table;language (FR, EN, SP, or * for every one);label[|short label]
        QVector<Line> lines;
        if (!readLines(folder_, QStringLiteral("lists.csv"), 3, &lines)) return false;
        for (const Line &l : lines) {
            // Lines for another language are skipped here, but readLines() has already checked
            // their number of fields.
            if (l.cells.at(1) != QLatin1String("*") && l.cells.at(1) != lang_) continue;
            // Looked up here as well as in insert(), because the column names are taken from the
            // table.
            const db::schema::Table *t = db::schema::findTable(l.cells.at(0));
            if (!t) return fail(QStringLiteral("%1: no table %2").arg(l.where(), l.cells.at(0)));
            const Label label = parseLabel(l.cells.at(2));
            // The label is the first column; a short label follows it in some tables.
            Values values{{t->columns.at(0).name, label.lib}};
            // The second column counts as a short label when it is a text of width 8, the length
            // that parseLabel() cuts to. In other tables the short label is dropped, even if the
            // line gives one.
            const db::schema::Column &next = t->columns.at(1);
            if (next.kind == db::schema::Kind::Text && next.size == 8) values.append({next.name, label.lab});
            if (!w_.insert(l, t->name, values)) return false;
        }
        return true;
    }

    // Label and short label in the template's language, then one pair per interface language.
    Values languageLabels(const Line &l, int first, const QString &lib, const QString &lab) const
    {
        // The letters run F, S, E while the template languages run FR, EN, SP, so the cell is
        // found by letter and not by langColumn_. For EN the letter E is at 2, and with `first` at
        // 1 the cell is number 3.
        Values values;
        const Label own = parseLabel(l.cells.at(first + kLanguageLetters.indexOf(langLetter_)));
        values.append({lib, own.lib});
        values.append({lab, own.lab});
        // The column names come from the base name and the letter, such as CatLib + F. With the
        // two labels above, this makes 18 values.
        for (int i = 0; i < kLanguageLetters.size(); ++i) {
            const Label label = parseLabel(l.cells.at(first + i));
            values.append({lib + kLanguageLetters.at(i), label.lib});
            values.append({lab + kLanguageLetters.at(i), label.lab});
        }
        return values;
    }

    // The labels start at cell 0, and the row holds nothing else apart from the stamp.
    bool colours()
    {
        // F;S;E;G;D;P;I;C
        QVector<Line> lines;
        if (!readLines(folder_, QStringLiteral("colours.csv"), 8, &lines)) return false;
        for (const Line &l : lines) {
            if (!w_.insert(l, QStringLiteral("Categ"),
                           languageLabels(l, 0, QStringLiteral("CatLib"), QStringLiteral("CatLAb"))))
                return false;
        }
        return true;
    }

    bool containers()
    {
        // volume;F;S;E;G;D;P;I;C
        QVector<Line> lines;
        if (!readLines(folder_, QStringLiteral("containers.csv"), 9, &lines)) return false;
        for (const Line &l : lines) {
            bool ok = false;
            const double volume = l.cells.at(0).toDouble(&ok);
            if (!ok) return fail(QStringLiteral("%1: bad volume").arg(l.where()));
            // Labels start at cell 1, after the volume.
            Values values = languageLabels(l, 1, QStringLiteral("CntLib"), QStringLiteral("CntLAb"));
            values.append({QStringLiteral("CntVol"), volume});
            if (!w_.insert(l, QStringLiteral("Cont"), values)) return false;
        }
        return true;
    }

    // Exit types have no short label, so the cells are stored whole and a "|" in them is not
    // treated as a separator.
    bool exitTypes()
    {
        // F;S;E;G;D;P;I;C
        QVector<Line> lines;
        if (!readLines(folder_, QStringLiteral("exit_types.csv"), 8, &lines)) return false;
        for (const Line &l : lines) {
            Values values{{QStringLiteral("TSrLib"), l.cells.at(kLanguageLetters.indexOf(langLetter_))}};
            for (int i = 0; i < kLanguageLetters.size(); ++i)
                values.append({QStringLiteral("TSrLib") + kLanguageLetters.at(i), l.cells.at(i)});
            if (!w_.insert(l, QStringLiteral("TypSor"), values)) return false;
        }
        return true;
    }

    // Grape names have no language columns: the same list serves each template.
    bool grapes()
    {
        // label[|short label]
        QVector<Line> lines;
        if (!readLines(folder_, QStringLiteral("grapes.csv"), 1, &lines)) return false;
        for (const Line &l : lines) {
            const Label label = parseLabel(l.cells.at(0));
            if (!w_.insert(l, QStringLiteral("Cepage"),
                           {{QStringLiteral("CepLib"), label.lib}, {QStringLiteral("CepLab"), label.lab}}))
                return false;
        }
        return true;
    }

    // The key in the first cell is not stored in the table; it links the regions and appellations
    // lists to the row through countryIds_.
    bool countries()
    {
        // key;FR;EN;SP
        QVector<Line> lines;
        if (!readLines(folder_, QStringLiteral("countries.csv"), 4, &lines)) return false;
        for (const Line &l : lines) {
            const Label label = parseLabel(inLanguage(l, 1));
            qint64 id = 0;
            if (!w_.insert(l, QStringLiteral("Pays"),
                           {{QStringLiteral("PayLib"), label.lib}, {QStringLiteral("PayLAb"), label.lab}},
                           &id))
                return false;
            // Should a key occur twice, both rows are inserted and later lists refer to the
            // second.
            countryIds_.insert(l.cells.at(0), id);
        }
        return true;
    }

    bool regions()
    {
        // country;key;FR;EN;SP
        QVector<Line> lines;
        if (!readLines(folder_, QStringLiteral("regions.csv"), 5, &lines)) return false;
        for (const Line &l : lines) {
            // Checked first because QHash::value() gives 0 for an unknown key, which would be
            // written as the country's id.
            if (!countryIds_.contains(l.cells.at(0)))
                return fail(QStringLiteral("%1: no country %2").arg(l.where(), l.cells.at(0)));
            const Label label = parseLabel(inLanguage(l, 2));
            qint64 id = 0;
            if (!w_.insert(l, QStringLiteral("Terroir"),
                           {{QStringLiteral("TerLib"), label.lib},
                            {QStringLiteral("TerLab"), label.lab},
                            {QStringLiteral("Pay_Id"), countryIds_.value(l.cells.at(0))}},
                           &id))
                return false;
            // The country is part of the key, so two countries may use the same region key.
            regionIds_.insert(l.cells.at(0) + u'/' + l.cells.at(1), id);
        }
        return true;
    }

    bool appellations()
    {
        // country;region;label[|short label]
        QVector<Line> lines;
        if (!readLines(folder_, QStringLiteral("appellations.csv"), 3, &lines)) return false;
        for (const Line &l : lines) {
            const QString region = l.cells.at(0) + u'/' + l.cells.at(1);
            // This covers the country too: regions() adds a key only after finding its country, so
            // countryIds_ has the first cell whenever the pair is known.
            if (!regionIds_.contains(region))
                return fail(QStringLiteral("%1: no region %2").arg(l.where(), region));
            const Label label = parseLabel(l.cells.at(2));
            if (!w_.insert(l, QStringLiteral("App"),
                           {{QStringLiteral("AppLib"), label.lib},
                            {QStringLiteral("AppLab"), label.lab},
                            {QStringLiteral("Pay_Id"), countryIds_.value(l.cells.at(0))},
                            {QStringLiteral("Ter_Id"), regionIds_.value(region)}}))
                return false;
        }
        return true;
    }

    // One Writer for the whole load, hence one stamp for the rows of every list.
    Writer w_;
    QString folder_;
    QString lang_;
    // Offset of the language among FR;EN;SP cells; valid once run() has accepted the language.
    int langColumn_ = 0;
    // Its letter in kLanguageLetters, used where a list has eight label columns.
    QChar langLetter_;
    // Country key to Pays row id, filled by countries().
    QHash<QString, qint64> countryIds_;
    // "country/region" to Terroir row id, filled by regions().
    QHash<QString, qint64> regionIds_;
};

} // namespace

// The Loader lasts for this call alone, so a second call starts with no remembered ids. On false
// the reason has already been printed.
bool loadTemplateData(sqlite3 *db, const QString &folder, const QString &language)
{
    return Loader(db, folder, language).run();
}
