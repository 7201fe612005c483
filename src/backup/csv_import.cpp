/*
 * Turns the bytes of a CSV file into records, the records' texts into wine values and those values
 * into database rows. ReadCsv feeds libcsv, whose callbacks share a ParseState that cuts out each
 * record with its text and file line. ImportFieldValue fills an ImportDraft one column at a time,
 * so a draft is ready only after its columns have been served. WriteImportLines hands each draft
 * to a LineWriter, which finds or adds the reference values first, because the later rows are
 * built from the ids these steps leave in the core::Cur globals.
 */
#include "backup/csv_import.h"

#include "core/error.h"
#include "core/selection.h"
#include "core/text_decoding.h"
#include "db/classifications.h"
#include "db/colours.h"
#include "db/comments.h"
#include "db/containers.h"
#include "db/db_error.h"
#include "db/geography.h"
#include "db/language_labels.h"
#include "db/movements.h"
#include "db/stamp.h"
#include "db/stock_lines.h"
#include "db/suppliers.h"
#include "db/titles.h"
#include "db/transaction.h"
#include "db/vintages.h"
#include "db/wine_classifications.h"
#include "db/wines.h"

#include <QDate>
#include <QFileInfo>
#include <QScopeGuard>

#include <csv.h>

#include <cmath>

namespace backup {

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// ";" unless the header line has none outside quotes.
unsigned char separatorOf(const QByteArray &bytes)
{
    qsizetype i = 0;
    // The header is the first line that holds more than blanks.
    while (i < bytes.size() && (isLineEnd(bytes[i]) || bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    // Quotes are tracked so that a ";" or a line end inside a quoted column name does not count. A
    // doubled quote flips the flag twice and leaves it as it was.
    bool quoted = false;
    for (; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            return ';';
        else if (isLineEnd(c) && !quoted)
            break;
    }
    // Reached when the header ends, or the bytes run out, without a ";" outside quotes; an empty
    // file ends here too.
    return ',';
}

// What the libcsv callbacks need to know between calls. ReadCsv moves `pos`, onField collects
// `fields`, and endRow takes them and moves `rowStart`. Offsets count bytes of the re-encoded
// UTF-8 text, not of the file on disk.
struct ParseState
{
    const QByteArray *bytes = nullptr;
    qsizetype pos = 0;      // the byte being parsed
    qsizetype rowStart = 0; // where the record being read starts
    qsizetype counted = 0;  // bytes whose line ends are counted in `line`
    qint32 line = 1;        // the file line at `counted`
    QStringList fields;
    CsvContent *out = nullptr;
    bool header = true;

    // Counts on from where the last call stopped, so offsets must not go down from one call to the
    // next; the whole file is then scanned only once.
    qint32 lineAt(qsizetype offset)
    {
        for (; counted < offset; ++counted) {
            const char c = (*bytes)[counted];
            if (c == '\r' || (c == '\n' && (counted == 0 || (*bytes)[counted - 1] != '\r'))) ++line;
        }
        return line;
    }

    // Closes the record that ends just before offset `end`. The first record that is not blank
    // becomes the header, later ones become lines.
    void endRow(qsizetype end)
    {
        // The record starts after the line ends and the lines of blanks before it.
        qsizetype start = rowStart;
        // Only a line end moves `start`, so blanks at the head of the record's own line stay in
        // its text. In "\n  \n  a;b" the start goes from 0 to 1 and then to 4, where the indented
        // line begins. This also drops the LF of a CR LF, because the previous record was closed
        // at the CR.
        for (qsizetype j = start; j < end; ++j) {
            const char c = (*bytes)[j];
            if (isLineEnd(c))
                start = j + 1;
            else if (c != ' ' && c != '\t')
                break;
        }
        QStringList row;
        // The swap empties `fields` for the next record and has to come before the early returns,
        // or a blank record's fields would run into the one after it.
        row.swap(fields);
        rowStart = end;
        bool blank = true;
        for (const QString &f : std::as_const(row))
            blank = blank && f.trimmed().isEmpty();
        // A record of separators alone, such as ";;", counts as blank too. `rowStart` has already
        // moved past it.
        if (blank) return;
        if (header) {
            for (const QString &f : std::as_const(row))
                out->header.append(f.trimmed());
            header = false;
            return;
        }
        CsvLine l;
        l.fields = row;
        // The cut cannot split a character, since records begin and end at line ends, which are
        // single bytes in UTF-8.
        l.raw = QString::fromUtf8(bytes->mid(start, end - start));
        while (!l.raw.isEmpty() && (l.raw.back() == u'\r' || l.raw.back() == u'\n'))
            l.raw.chop(1);
        // Taken at `start` rather than at the end, so a record whose quoted field spans several
        // lines gets the number of its first one.
        l.number = lineAt(start);
        out->lines.append(std::move(l));
    }
};

void onField(void *data, size_t length, void *state)
{
    auto *s = static_cast<ParseState *>(state);
    // The length is passed on because the field is given as a pointer and a size, not as a
    // terminated string.
    s->fields.append(QString::fromUtf8(static_cast<const char *>(data), qsizetype(length)));
}

void onRow(int, void *state)
{
    auto *s = static_cast<ParseState *>(state);
    // The byte at `pos` is the line end that closed the record, so the record runs up to `pos +
    // 1`. This holds only because ReadCsv passes one byte per call.
    s->endRow(s->pos + 1);
}

void onLastRow(int, void *state)
{
    auto *s = static_cast<ParseState *>(state);
    // Used for a last record without a line end. No byte closed it, so it runs to the end of the
    // text.
    s->endRow(s->bytes->size());
}

// The first n characters, padded with blanks to n.
QString firstChars(const QString &value, int n)
{
    // The last argument makes leftJustified cut a longer text as well, so the result has exactly n
    // characters.
    return value.leftJustified(n, u' ', true);
}

// The numbers of the targets.
enum Target : int {
    // The numbers index ImportSetup::TargetColumn and captions, whose slot 0 is unused. Their
    // order has to stay in step with those two.
    Country = 1,
    Region,
    Appellation,
    Supplier,
    WineName,
    Colour,
    Size,
    Vintage,
    Place,
    Classification,
    EntryAmount,
    StockAmount,
    QuantityOut,
    StockQuantity,
    QuantityIn,
    Title,
    Article,
    Comment
};

// The answer to a blank mandatory value: the typed text, trimmed, at most 32 characters;
// blank when the user abandoned the line.
QString answerFor(ImportDraft &draft, int target, const ImportSetup &setup, const ImportQuestion &ask)
{
    // Without a question function the line counts as abandoned, just as when the user gives up. A
    // blank answer is different: it is returned as it is and does not set the flag.
    const std::optional<QString> typed = ask ? ask(setup.captions.value(target)) : std::nullopt;
    if (!typed) {
        draft.abandoned = true;
        return QString();
    }
    return typed->trimmed().left(32);
}

// Tidies the wine name, then takes a title and an article off its front. "CHATEAU DE LA TOUR"
// becomes "Chateau de la Tour", and then the title "Chateau", the article "de la" and the name
// "Tour". `work` is changed in place, so later targets fed by the same column see the trimmed or
// answered text.
void wineName(ImportDraft &draft, QString &work, const ImportSetup &setup, const ImportQuestion &ask)
{
    work = work.trimmed();
    if (work.isEmpty()) work = answerFor(draft, WineName, setup, ask);
    QString name = firstChars(work, 32);
    // An apostrophe becomes a blank so that the split below sees the article as a piece of its
    // own: "Clos l'Abbé" gives "Clos", "l" and "Abbé".
    name.replace(u'\'', u' ');
    name.replace(QChar(0xA0), u' ');
    name = U_Lcase(name);
    draft.cru.CruLib = name;

    // The comparisons are exact, so entries in these lists must be spelled as U_Lcase leaves
    // words: lower case below four characters, a capital initial from four on.
    static const QStringList titles = {QStringLiteral("Chateau"), QStringLiteral("Clos"),
                                       QStringLiteral("Château"), QStringLiteral("Domaine"),
                                       QStringLiteral("Cuvee"),   QStringLiteral("Cuvée")};
    static const QStringList articles = {QStringLiteral("le"),  QStringLiteral("la"),  QStringLiteral("les"),
                                         QStringLiteral("des"), QStringLiteral("el"),  QStringLiteral("las"),
                                         QStringLiteral("los"), QStringLiteral("del"), QStringLiteral("the"),
                                         QStringLiteral("du")};
    static const QStringList seconds = {QStringLiteral("las"), QStringLiteral("la"), QStringLiteral("los"),
                                        QStringLiteral("the")};
    // Recognises articles made of two words, such as "de la" or "of the".
    const auto doubled = [](const QString &a, const QString &b) {
        return (a == QLatin1String("de") || a == QLatin1String("of")) && seconds.contains(b);
    };

    QStringList p = draft.cru.CruLib.str().split(u' ');
    const qsizetype k = p.size();
    // p[1] is read below, so at least two pieces are needed.
    if (k >= 2) {
        if (titles.contains(p[0]) || p[0] == QLatin1String("ch.")) {
            draft.titre.TitLib = p[0] == QLatin1String("ch.") ? QStringLiteral("Château") : p[0];
            p[0].clear();
        } else if (articles.contains(p[0])) {
            draft.art.ArtLib = p[0];
            p[0].clear();
        } else if (doubled(p[0], p[1])) {
            draft.art.ArtLib = p[0] + u' ' + p[1];
            p[0].clear();
            p[1].clear();
        } else if (p[0] == QLatin1String("d#") || p[0] == QLatin1String("l#")) {
            draft.art.ArtLib = p[0].left(1) + u'\'';
            p[0].clear();
        }
    }
    // Looks for an article after a title or other piece taken from the front. With nothing taken
    // there is no second step, and p[2] must exist for the test of two words.
    if (!p[0].isEmpty() || k < 3) return;
    if (articles.contains(p[1])) {
        draft.art.ArtLib = p[1];
        p[1].clear();
    } else if (doubled(p[1], p[2])) {
        draft.art.ArtLib = p[1] + u' ' + p[2];
        p[1].clear();
        p[2].clear();
    } else if (p[1] == QLatin1String("de")) {
        draft.art.ArtLib = QStringLiteral("de");
        p[1].clear();
    } else if (p[1] == QLatin1String("l") || p[1] == QLatin1String("d")) {
        // Puts back the apostrophe that was turned into a blank above.
        draft.art.ArtLib = p[1] + u'\'';
        p[1].clear();
    }
    QString rebuilt;
    for (const QString &piece : std::as_const(p))
        rebuilt += piece + u' ';
    // Cleared pieces leave blanks only at the front, where the trim removes them.
    draft.cru.CruLib = rebuilt.trimmed();
}

// An amount and its value in euros and in the owner's currency.
struct Converted
{
    double amount = 0, euros = 0, owners = 0;
};

// Goes through euros: 30 at a currencyRate of 1.5 gives 20 euros, and 20 euros at an ownerRate of
// 2 give 10. Both rates divide, so neither may be 0.
Converted convert(double amount, const ImportSetup &setup)
{
    Converted c;
    c.amount = amount;
    // For EUR the amount is taken as it stands and currencyRate is not looked at.
    c.euros = setup.currencyCode == QLatin1String("EUR") ? amount : amount / setup.currencyRate;
    c.owners = c.euros / setup.ownerRate;
    return c;
}

void setAmount(db::MvtRow &m, const Converted &c, const QString &code)
{
    m.MntOri = c.amount;
    m.DevOri = code;
    m.PrixUE = c.euros;
    m.PrixUn = c.owners;
}

// A whole quantity, a half going to the even neighbour; false when it is out of range.
bool quantity(const QString &work, qint32 &out)
{
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    const double q = std::nearbyint(importNumber(work));
    // Checked while still a double, because converting a value too large for the integer type is
    // undefined. The limits are those of a signed 16-bit number, and `out` keeps its old value on
    // failure.
    if (q < -32768 || q > 32767) return false;
    out = qint32(q);
    return true;
}

} // namespace

CsvContent ReadCsv(const QByteArray &fileBytes)
{
    // Read once as UTF-8 text, whatever the file's encoding was.
    const QByteArray bytes = core::decodeText(fileBytes).toUtf8();
    CsvContent content;
    csv_parser parser;
    // Option 0 leaves libcsv's strict mode off, so a misplaced quote inside a field does not stop
    // the import.
    if (csv_init(&parser, 0) != 0) throw core::Error(7, QStringLiteral("Out of memory"));
    csv_set_delim(&parser, separatorOf(bytes));
    ParseState state;
    state.bytes = &bytes;
    state.out = &content;
    // Fed a byte at a time, so that each record's end is known and its text can be kept.
    for (state.pos = 0; state.pos < bytes.size(); ++state.pos) {
        // csv_parse returns the number of bytes it handled, so anything but 1 is an error.
        if (csv_parse(&parser, bytes.constData() + state.pos, 1, onField, onRow, &state) != 1) {
            // The reason is read before csv_free, while the parser still holds its error.
            const QString why = QString::fromLatin1(csv_strerror(csv_error(&parser)));
            csv_free(&parser);
            throw core::Error(75, why);
        }
    }
    // Hands over a last record that no line end closed. It must run before csv_free, and `bytes`
    // and `state` must still be alive.
    csv_fini(&parser, onField, onLastRow, &state);
    csv_free(&parser);
    return content;
}

QString U_Lcase(const QString &text)
{
    // The split is at each single blank, so two blanks in a row give an empty word that the join
    // turns back into a blank: "CHATEAU  DU PIN" becomes "Chateau  du pin".
    const QStringList words = text.trimmed().split(u' ');
    QStringList out;
    out.reserve(words.size());
    for (const QString &w : words) {
        if (w.size() < 4)
            out.append(w.toLower());
        else
            out.append(w.left(1).toUpper() + w.mid(1).toLower());
    }
    return out.join(u' ').trimmed();
}

// Copies the characters that fit a number into `digits` and stops at the first that does not. For
// "1 234,50 EUR" it collects "1234.50e", stops at "U", drops the exponent that has no digits and
// returns 1234.5.
double importNumber(const QString &text)
{
    QString digits;
    const QString t = text.trimmed();
    bool seenDigit = false, seenPoint = false, seenExp = false, expDigit = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        // A sign is taken at the very start or straight after the exponent letter; anywhere else
        // it ends the number.
        if ((c == u'+' || c == u'-') && (digits.isEmpty() || (seenExp && digits.back() == u'e'))) {
            digits += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            // isDigit also accepts the digits of other scripts, which the range test keeps out.
            digits += c;
            (seenExp ? expDigit : seenDigit) = true;
        } else if ((c == u'.' || c == u',') && !seenPoint && !seenExp) {
            digits += u'.';
            seenPoint = true;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && seenDigit && !seenExp) {
            digits += u'e';
            seenExp = true;
        } else {
            break;
        }
    }
    // Covers an empty text as well as a lone sign or point.
    if (!seenDigit) return 0;
    // An exponent without digits is no exponent.
    if (seenExp && !expDigit) digits.truncate(digits.indexOf(u'e'));
    return digits.toDouble();
}

// Called once for each column of a line, on the same draft. Targets are served in the fixed order
// below, and `work` is shared, so a text replaced for one target is what the next target of that
// column sees. An abandoned question only sets a flag; the remaining targets are still served.
void ImportFieldValue(ImportDraft &draft, const QString &text, qint16 column, const ImportSetup &setup,
                      const ImportQuestion &ask)
{
    QString work = text.trimmed();
    if (work.startsWith(QChar(0))) work.clear();
    // Targets without a column hold 0, so without the first test a column of 0 would feed all of
    // them.
    const auto fed = [&](int target) { return column > 0 && setup.TargetColumn[target] == column; };
    const auto mandatory = [&](int target, auto &field) {
        field = firstChars(work, 32).trimmed();
        if (field.isBlank()) field = answerFor(draft, target, setup, ask);
    };
    if (fed(Country)) mandatory(Country, draft.pays.PayLib);
    if (fed(Region)) mandatory(Region, draft.terroir.TerLib);
    // Unlike country and region, a blank appellation is accepted without a question.
    if (fed(Appellation)) draft.app.AppLib = firstChars(work, 32).trimmed();
    if (fed(Supplier)) {
        draft.fournisseur.FouNom = U_Lcase(firstChars(work, 32)).trimmed();
        if (draft.fournisseur.FouNom.isBlank())
            draft.fournisseur.FouNom = answerFor(draft, Supplier, setup, ask);
    }
    if (fed(WineName)) wineName(draft, work, setup, ask);
    for (const int target : {int(Colour), int(Size)}) {
        if (!fed(target)) continue;
        // The answer goes into `work`, so when colour and size share a column it is asked for
        // once.
        if (work.trimmed().isEmpty()) work = answerFor(draft, target, setup, ask);
        (target == Colour ? draft.categ : draft.cont) = firstChars(work, 32);
    }
    if (fed(Vintage)) {
        // A blank vintage is stored as "." rather than refused. The cut to four characters turns
        // "2015 red" into "2015".
        if (work.trimmed().isEmpty()) work = QStringLiteral(".   ");
        draft.mill.MilLib = firstChars(work, 4);
    }
    if (fed(Place)) draft.solde.Empl = firstChars(work, 64);
    if (fed(Classification)) {
        if (work.trimmed().isEmpty()) work = u'.' + QString(32, u' ');
        draft.classement.ClaLib = firstChars(work, 32);
    }
    if (fed(EntryAmount)) {
        // The entry amount also serves as the exit's and the stock line's amount, until a stock
        // amount replaces the latter.
        const Converted c = convert(importNumber(work), setup);
        setAmount(draft.entree, c, setup.currencyCode);
        setAmount(draft.sortie, c, setup.currencyCode);
        draft.solde.MntOri = c.amount;
        draft.solde.DevOri = setup.currencyCode;
        draft.solde.PrixUE = c.euros;
        draft.solde.PrixUn = c.owners;
    }
    if (fed(StockAmount)) {
        double a = importNumber(work);
        // A stock amount of 0, or a text without a number, falls back on the entry amount, which
        // must have been served by then.
        if (a == 0) a = draft.entree.MntOri;
        const Converted c = convert(a, setup);
        draft.solde.MntOri = c.amount;
        draft.solde.PrixUE = c.euros;
        draft.solde.PrixUn = c.owners;
    }
    // One column gives one of the three quantities, the first of them that names it.
    for (const int target : {int(QuantityOut), int(StockQuantity), int(QuantityIn)}) {
        if (!fed(target)) continue;
        qint32 &q = target == QuantityOut     ? draft.sortie.QtéCnt
                    : target == StockQuantity ? draft.solde.QtéCnt
                                              : draft.entree.QtéCnt;
        // An unusable quantity does not stop the line here; it is flagged and the draft keeps its
        // former quantity.
        if (!quantity(work, q)) draft.quantityOutOfRange = true;
        break;
    }
    // The last writer wins: served after the wine name, a title or article column replaces what
    // wineName found, even with blanks.
    if (fed(Title)) draft.titre.TitLib = firstChars(work, 32);
    if (fed(Article)) draft.art.ArtLib = firstChars(work, 16);
    if (fed(Comment)) draft.comment = work.trimmed();
}

QString reportFileName(const QString &fromLanguage)
{
    const QString name = fromLanguage.trimmed();
    // Separators, "." and ".." are turned down so that the name cannot lead to another folder:
    // "report.txt" is kept, "../report.txt" gives Import.txt.
    const bool bare = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
                      !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
    return bare ? name : QStringLiteral("Import.txt");
}

namespace {

// One failed step of a line: the reason shown.
struct StepFailed
{
    QString message;
};

// Writes one draft and changes it on the way. A failed step leaves by throwing StepFailed; undoing
// the rows already written is left to the caller's transaction.
class LineWriter
{
public:
    LineWriter(ImportDraft &d, const ImportSetup &s, const ImportText &t) : d_(d), s_(s), text_(t) {}

    void write()
    {
        // The ids are globals that outlive a line. Clearing them keeps those of the line before,
        // perhaps of rows rolled back since, out of this one.
        core::CurPay = core::CurTer = core::CurCla = core::CurCat = core::CurApp = core::CurCru =
            core::CurMil = core::CurTit = core::CurCnt = core::CurArt = core::CurFou = 0;
        // 1 article, 2 title, 3 supplier.
        reference(d_.art, d_.art.ArtLib.str(), &db::ArtFindLib, &db::ArtAdd, db::ArtState, "2034", "2036",
                  core::CurArt, true, [](db::ArtRow &) {});
        reference(d_.titre, d_.titre.TitLib.str(), &db::TitreFindLib, &db::TitreAdd, db::TitreState, "2038",
                  "2040", core::CurTit, true, [](db::TitreRow &) {});
        if (d_.fournisseur.FouNom.isBlank()) d_.fournisseur.FouNom = text_(QStringLiteral("Import1282lab"));
        reference(d_.fournisseur, d_.fournisseur.FouNom.str(), &db::FournisseurFindNom, &db::FournisseurAdd,
                  db::FournisseurState, "2042", "2044", core::CurFou, false, [this](db::FournisseurRow &r) {
                      // `reference` has already put the label into the row, so the name is saved
                      // here, the row blanked and the name put back.
                      const db::Fixed<32> name = r.FouNom;
                      r = db::FournisseurRow{};
                      r.FouNom = name;
                      r.TFo_Id = s_.supplierType;
                  });
        // 4 colour, 5 bottle size: by the label of the interface language.
        db::CatLibLang = d_.categ.str();
        db::CategRow categ;
        reference(categ, d_.categ.str(), &db::CategFindLib, &db::CategAdd, db::CategState, "2046", "2048",
                  core::CurCat, false, [this](db::CategRow &) {
                      db::CatLibLang = d_.categ.str();
                      db::CatLabLang = d_.categ.str().left(8);
                  });
        if (d_.cont.isBlank()) d_.cont = text_(QStringLiteral("Import0580lab"));
        db::CntLibLang = d_.cont.str();
        db::ContRow cont;
        reference(cont, d_.cont.str(), &db::ContFindLib, &db::ContAdd, db::ContState, "2050", "2052",
                  core::CurCnt, false, [this](db::ContRow &) {
                      db::CntLibLang = d_.cont.str();
                      db::CntLabLang = d_.cont.str().left(8);
                  });
        // 6 vintage, 7 classification, 8 country, 9 region, 10 appellation.
        reference(d_.mill, d_.mill.MilLib.str(), &db::MillFindLib, &db::MillAdd, db::MillState, "2054",
                  "2056", core::CurMil, false, [](db::MillRow &) {});
        reference(d_.classement, d_.classement.ClaLib.str(), &db::ClassementFindLib, &db::ClassementAdd,
                  db::ClassementState, "2058", "2060", core::CurCla, false,
                  [](db::ClassementRow &r) { r.ClaLab = r.ClaLib.str().left(8); });
        reference(d_.pays, d_.pays.PayLib.str(), &db::PaysFindLib, &db::PaysAdd, db::PaysState, "2062",
                  "2064", core::CurPay, false, [](db::PaysRow &r) { r.PayLab = r.PayLib.str().left(8); });
        // The country must be done by now, since its id is part of the region's lookup. The
        // appellation depends on the region in the same way, and the wine on the appellation.
        d_.terroir.Pay_Id = core::CurPay;
        reference(d_.terroir, d_.terroir.TerLib.str(), &db::TerroirFindLibPay, &db::TerroirAdd,
                  db::TerroirState, "2066", "2068", core::CurTer, false, [](db::TerroirRow &r) {
                      r.TerLab = r.TerLib.str().left(8);
                      r.Pay_Id = core::CurPay;
                  });
        d_.app.Ter_Id = core::CurTer;
        reference(d_.app, d_.app.AppLib.str(), &db::AppFindLibTer, &db::AppAdd, db::AppState, "2070", "2072",
                  core::CurApp, false, [](db::AppRow &r) {
                      r.AppLab = r.AppLib.str().left(8);
                      r.Pay_Id = core::CurPay;
                      r.Ter_Id = core::CurTer;
                  });
        // 11 wine, within its appellation, with its title and article.
        const bool sparkling = d_.terroir.TerLib.trimmed().toLower() == QLatin1String("champagne") ||
                               d_.app.AppLib.trimmed().toLower() == QLatin1String("champagne");
        d_.cru.App_Id = core::CurApp;
        const bool created =
            reference(d_.cru, d_.cru.CruLib.str(), &db::CruFindLibApp, &db::CruAdd, db::CruState, "2074",
                      "2076", core::CurCru, false, [sparkling](db::CruRow &r) {
                          r.CruLab = r.CruLib.str().left(8);
                          r.Pay_Id = core::CurPay;
                          r.Ter_Id = core::CurTer;
                          r.App_Id = core::CurApp;
                          r.Tit_Id = core::CurTit;
                          r.Art_Id = core::CurArt;
                          r.CruCom.clear();
                          // Set only on a wine added here; one that already exists keeps its own
                          // value.
                          r.Eff_Chk = sparkling;
                      });
        // 12 the classification of a wine this line created.
        if (created) {
            // A wine that was already in the database gets no new link from the import.
            db::ClaVinRow link;
            setLink(link);
            db::ClaVinFindKey(link);
            if (db::ClaVinState.Status != 0) {
                // The row was handed to the lookup, so it is built afresh before the add.
                setLink(link);
                db::ClaVinAdd(link);
                if (db::ClaVinState.Status != 0) failWithWine("2078");
            }
        }
        const QDate today = QDate::currentDate();
        // 13 the entry, 14 the exit.
        if (d_.solde.QtéCnt > 0) {
            movement(d_.entree, today);
            // Only the entry is given the supplier; the exit goes without.
            d_.entree.Fou_Id = core::CurFou;
            d_.entree.QtéCnt = d_.solde.QtéCnt;
            db::EntreeAdd(d_.entree);
            if (db::EntreeState.Status != 0) failWithWine("2080");
        }
        if (d_.sortie.QtéCnt > 0) {
            movement(d_.sortie, today);
            db::SortieAdd(d_.sortie);
            if (db::SortieState.Status != 0) failWithWine("2082");
        }
        // Written even when the quantity is 0 and no movement was made.
        stockLine();
        comment();
    }

private:
    // Finds the value by its label, adds it when missing; the id goes to `current`. True
    // when it was added.
    template <class Row, class Fill>
    bool reference(Row &row, const QString &label, void (*find)(Row &), void (*add)(Row &),
                   db::TableState &state, const char *addFailed, const char *noId, qint32 &current,
                   bool spaced, Fill &&fill)
    {
        // The lookup may write to the row, so the label is kept aside for the add and for the
        // message.
        const QString kept = label;
        find(row);
        bool added = false;
        if (state.Status != 0) {
            // The label goes in before `fill` runs, because several of the fills derive the short
            // label from it.
            setLabel(row, kept);
            fill(row);
            add(row);
            if (state.Status != 0)
                fail(reason(addFailed) + (spaced ? QStringLiteral(" '") : QStringLiteral("'")) +
                     kept.trimmed() + u'\'');
            added = true;
        }
        const qint32 id = idOf(row);
        // An id of 0 is a failure for found and added rows alike, so `current` never receives 0
        // from here.
        if (id == 0) fail(reason(noId));
        current = id;
        return added;
    }

    // These overloads let the one `reference` template work on row types whose label and id fields
    // have different names. A new row type needs one of each.
    static void setLabel(db::ArtRow &r, const QString &l) { r.ArtLib = l; }
    static void setLabel(db::TitreRow &r, const QString &l) { r.TitLib = l; }
    static void setLabel(db::FournisseurRow &r, const QString &l) { r.FouNom = l; }
    static void setLabel(db::CategRow &, const QString &) {}
    static void setLabel(db::ContRow &, const QString &) {}
    static void setLabel(db::MillRow &r, const QString &l) { r.MilLib = l; }
    static void setLabel(db::ClassementRow &r, const QString &l) { r.ClaLib = l; }
    static void setLabel(db::PaysRow &r, const QString &l) { r.PayLib = l; }
    static void setLabel(db::TerroirRow &r, const QString &l) { r.TerLib = l; }
    static void setLabel(db::AppRow &r, const QString &l) { r.AppLib = l; }
    static void setLabel(db::CruRow &r, const QString &l) { r.CruLib = l; }
    static qint32 idOf(const db::ArtRow &r) { return r.Art_Id; }
    static qint32 idOf(const db::TitreRow &r) { return r.Tit_Id; }
    static qint32 idOf(const db::FournisseurRow &r) { return r.Fou_Id; }
    static qint32 idOf(const db::CategRow &r) { return r.Cat_Id; }
    static qint32 idOf(const db::ContRow &r) { return r.Cnt_Id; }
    static qint32 idOf(const db::MillRow &r) { return r.Mil_Id; }
    static qint32 idOf(const db::ClassementRow &r) { return r.Cla_Id; }
    static qint32 idOf(const db::PaysRow &r) { return r.Pay_Id; }
    static qint32 idOf(const db::TerroirRow &r) { return r.Ter_Id; }
    static qint32 idOf(const db::AppRow &r) { return r.App_Id; }
    static qint32 idOf(const db::CruRow &r) { return r.Cru_Id; }

    void setLink(db::ClaVinRow &l) const
    {
        l = db::ClaVinRow{};
        l.Pay_Id = core::CurPay;
        l.Ter_Id = core::CurTer;
        l.Cat_Id = core::CurCat;
        l.App_Id = core::CurApp;
        l.Cru_Id = core::CurCru;
        l.Mil_Id = core::CurMil;
        l.Cla_Id = core::CurCla;
    }

    // Overwrites only the key fields, so amounts and quantities already in the row survive. The
    // references must have been resolved first.
    template <class Row> void setWineKey(Row &r) const
    {
        r.Cli_Id = s_.owner;
        r.Pay_Id = core::CurPay;
        r.Ter_Id = core::CurTer;
        r.Cat_Id = core::CurCat;
        r.App_Id = core::CurApp;
        r.Cru_Id = core::CurCru;
        r.Mil_Id = core::CurMil;
        r.Cnt_Id = core::CurCnt;
    }

    // Amounts and quantity are not touched: they come from the draft or are set by the caller. For
    // 5 March 2024, Dat1 is "20240305" and Dat2 is "202403".
    void movement(db::MvtRow &m, const QDate &today) const
    {
        setWineKey(m);
        m.Cnd_Id = 0;
        m.QtéCnd = 0;
        // An imported movement has no exit type and no sale price.
        m.TSr_Id = 0;
        m.PrixUV = 0;
        m.Date = db::toDayNumber(today);
        m.Dat1 = today.toString(QStringLiteral("yyyyMMdd"));
        m.Dat2 = today.toString(QStringLiteral("yyyyMM"));
    }

    void stockLine()
    {
        // A copy is needed because d_.solde itself is used for the lookup, which can overwrite the
        // imported values.
        const db::SoldeRow line = d_.solde;
        db::SoldeRow &s = d_.solde;
        setWineKey(s);
        db::SoldeFindKey(s);
        if (db::SoldeState.Status != 0) {
            s = db::SoldeRow{};
            setWineKey(s);
            s.DevOri = line.DevOri;
            s.MntOri = line.MntOri;
            s.PrixUE = line.PrixUE;
            s.PrixUn = line.PrixUn;
            s.QtéCnt = line.QtéCnt;
            s.Empl = line.Empl;
            db::SoldeAdd(s);
            if (db::SoldeState.Status != 0) failWithWine("2084");
            return;
        }
        s.DevOri = line.DevOri;
        s.MntOri = line.MntOri;
        s.PrixUE = line.PrixUE;
        s.PrixUn = line.PrixUn;
        // Quantities add up while amounts are replaced: 6 bottles in stock and 12 imported give
        // 18, at the imported price.
        s.QtéCnt += line.QtéCnt;
        s.Avant = 0;
        s.Apres = 0;
        // The new place is appended, so "A1" followed by "B2" reads "A1 B2".
        s.Empl = s.Empl.trimmed() + u' ' + line.Empl.str();
        db::SoldeUpdate(s);
        if (db::SoldeState.Status != 0) failWithWine("2086");
    }

    // One comment per wine: a later one for the same wine replaces the earlier.
    void comment()
    {
        // A line without a comment leaves a stored one alone.
        if (d_.comment.trimmed().isEmpty()) return;
        db::CmntRow c;
        c.Pay_Id = core::CurPay;
        c.Ter_Id = core::CurTer;
        c.Cat_Id = core::CurCat;
        c.App_Id = core::CurApp;
        c.Cru_Id = core::CurCru;
        c.Mil_Id = core::CurMil;
        // The key has neither owner nor bottle size, so two sizes of the same wine and vintage
        // share a comment. The copy restores the row after a lookup that found nothing.
        const db::CmntRow key = c;
        db::CmntFindKey(c);
        if (db::CmntState.Status == 0) {
            db::CmntUpdate(c, d_.comment);
        } else {
            c = key;
            db::CmntAdd(c, d_.comment);
        }
    }

    QString reason(const char *number) const
    {
        // The number "2034" gives the key "Import2034mes".
        return text_(QStringLiteral("Import") + QLatin1String(number) + QStringLiteral("mes"));
    }
    [[noreturn]] void fail(const QString &why) const
    {
        throw StepFailed{why + QStringLiteral("\r\n") + text_(QStringLiteral("Import2024mes")) + u' ' +
                         QString::number(d_.number)};
    }
    [[noreturn]] void failWithWine(const char *number) const { fail(reason(number) + d_.cru.CruLib.str()); }

    // References, not copies: the draft, the setup and the texts must outlive the writer.
    ImportDraft &d_;
    const ImportSetup &s_;
    const ImportText &text_;
};

} // namespace

// Uses one transaction for the run and one inside it for each line. The abandoned and
// quantityOutOfRange flags are not looked at here, so drafts that carry them must be left out by
// the caller.
std::optional<QList<RefusedLine>> WriteImportLines(QList<ImportDraft> &drafts, const ImportSetup &setup,
                                                   const ImportText &text,
                                                   const std::function<void(qint32)> &progress,
                                                   const std::function<bool()> &cancelled)
{
    QList<RefusedLine> refused;
    // The movements and stock lines are read and written as the owner's: the import's owner
    // while it runs, the current one again afterwards.
    const qint32 current = core::CurCli;
    // The owner is changed before the tables are closed, so that none stays open as the former
    // owner's.
    const auto ownerTables = [](qint32 owner) {
        core::CurCli = owner;
        db::EntreeClose();
        db::SortieClose();
        db::SoldeClose();
    };
    // Runs on every way out, including a cancel or an exception. Being declared before `run`, it
    // acts after that transaction has ended.
    auto restore = qScopeGuard([&] { ownerTables(current); });
    ownerTables(setup.owner);
    db::Transaction run;
    // The supplier type of the suppliers that the import adds.
    const QString typeName = text(QStringLiteral("Import0776lab"));
    db::TypFouRow type;
    type.TFoLib = typeName;
    db::TypFouFindLib(type);
    if (db::TypFouState.Status != 0) {
        type = db::TypFouRow{};
        type.TFoLib = typeName;
        db::TypFouAdd(type);
    }
    // One test covers both paths, as Status holds the result of the last call, the lookup or the
    // add.
    if (db::TypFouState.Status != 0 || type.TFo_Id == 0)
        throw core::Error(75, text(QStringLiteral("Import2012mes")) + u' ' + typeName);
    ImportSetup withType = setup;
    withType.supplierType = type.TFo_Id;
    qint32 written = 0;
    for (ImportDraft &draft : drafts) {
        // Declared outside the try block, so it is still open in the handlers; a line that was not
        // committed is undone when this turn of the loop ends.
        db::Transaction line;
        try {
            LineWriter(draft, withType, text).write();
            line.commit();
            ++written;
        } catch (const StepFailed &failed) {
            refused.append({draft.number, draft.raw, failed.message});
        } catch (const db::DbError &e) {
            // A write that the database refuses rejects its line alone.
            refused.append({draft.number, draft.raw,
                            e.description() + QStringLiteral("\r\n") + text(QStringLiteral("Import2024mes")) +
                                u' ' + QString::number(draft.number)});
        }
        // Also called after a refused line, with the count unchanged.
        if (progress) progress(written);
        // Leaving without committing `run` also undoes the lines committed inside it and a
        // supplier type added above.
        if (cancelled && cancelled()) return std::nullopt;
    }
    run.commit();
    return refused;
}

} // namespace backup
