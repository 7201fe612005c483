#include "data/backup/import_field_values.h"

#include "data/core/text_helpers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace backup {

namespace {

bool isTabOrLineEnd(QChar c)
{
    return c == u'\t' || c == u'\r' || c == u'\n';
}

// The first n characters of a label: a tab or line end, which a label cannot hold, is a blank
// there.
QString firstCharsUnpadded(QString value, int n)
{
    if (std::any_of(value.cbegin(), value.cend(), isTabOrLineEnd)) {
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        for (const QChar c : {u'\t', u'\r', u'\n'})
            value.replace(c, u' ');
    }
    return core::LeftWhole(value, n);
}

// The same, padded with blanks to n, as a field of n characters holds it. A label
// (ImportLabel) takes the first n characters alone: it leaves the padding out again.
QString firstChars(QString value, int n)
{
    return firstCharsUnpadded(std::move(value), n).leftJustified(n, u' ');
}

// firstChars(value, n), trimmed.
QString firstCharsTrimmed(const QString &value, int n)
{
    if (std::any_of(value.cbegin(), value.cend(), isTabOrLineEnd)) return firstChars(value, n).trimmed();
    if (value.size() <= n) {
        const QStringView kept = QStringView(value).trimmed();
        return kept.size() == value.size() ? value : kept.toString();
    }
    return core::LeftWhole(value, n).trimmed();
}

// A control character (a NUL among them), which is no text, but a tab or line end, which a
// comment keeps: the characters of the category Other_Control, U+0000 to U+001F and U+007F
// to U+009F, but those three.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && !isTabOrLineEnd(c)) || (u >= 0x7f && u <= 0x9f);
}

// The text without its control characters.
QString withoutControls(QString text)
{
    if (std::any_of(text.cbegin(), text.cend(), isControl)) text.removeIf(isControl);
    return text;
}

// A field's text as the targets take it: without its control characters, trimmed.
QString workingValue(const QString &text)
{
    // Most fields hold neither blanks at their ends nor control characters: they are taken as
    // they are.
    if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace())) {
        if (!std::any_of(text.cbegin(), text.cend(), isControl)) return text;
    }
    QString work = text.trimmed();
    if (!std::any_of(work.cbegin(), work.cend(), isControl)) return work;
    return withoutControls(std::move(work)).trimmed();
}

// The numbers of the targets.
enum Target : int {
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

// The answer to a blank mandatory value: the typed text, trimmed, at most 32 characters,
// a character of two UTF-16 units kept whole or left out; blank when the user abandoned the
// line.
QString answerFor(ImportDraft &draft, int target, const ImportSetup &setup, const ImportQuestion &ask)
{
    const std::optional<QString> typed = ask ? ask(setup.captions.value(target)) : std::nullopt;
    if (!typed) {
        draft.abandoned = true;
        return QString();
    }
    QString answer = typed->trimmed();
    answer = core::LeftWhole(answer, 32);
    return answer;
}

void wineName(ImportDraft &draft, QString &work, const ImportSetup &setup, const ImportQuestion &ask)
{
    work = std::move(work).trimmed();
    if (work.isEmpty()) work = answerFor(draft, WineName, setup, ask);
    // Its first 32 characters (the blanks that would pad them are trimmed below).
    QString name = firstCharsUnpadded(work, 32);
    name.replace(u'\'', u' ');
    // No-break spaces, the narrow one too, part words as blanks do.
    name.replace(QChar(0xA0), u' ');
    name.replace(QChar(0x202F), u' ');
    name = U_Lcase(name);
    draft.cru.CruLib = name;

    static const QStringList titles = {QStringLiteral("Chateau"), QStringLiteral("Clos"),
                                       QStringLiteral("Château"), QStringLiteral("Domaine"),
                                       QStringLiteral("Cuvee"),   QStringLiteral("Cuvée")};
    static const QStringList articles = {QStringLiteral("le"),  QStringLiteral("la"),  QStringLiteral("les"),
                                         QStringLiteral("des"), QStringLiteral("el"),  QStringLiteral("las"),
                                         QStringLiteral("los"), QStringLiteral("del"), QStringLiteral("the"),
                                         QStringLiteral("du")};
    static const QStringList seconds = {QStringLiteral("las"), QStringLiteral("la"), QStringLiteral("los"),
                                        QStringLiteral("the")};
    // One of the words, as QStringList::contains tells, its length compared first.
    const auto isOneOf = [](QStringView w, const QStringList &words) {
        return std::any_of(words.cbegin(), words.cend(),
                           [w](const QString &s) { return s.size() == w.size() && QStringView(s) == w; });
    };
    const auto doubled = [&](QStringView a, QStringView b) {
        return (a == QLatin1String("de") || a == QLatin1String("of")) && isOneOf(b, seconds);
    };

    // The words of the stored name, the blanks that pad it to the field's width included, as
    // views of it: each blank after its last word starts one more word, an empty one, and those
    // are counted alone.
    constexpr qsizetype width = decltype(draft.cru.CruLib)::width;
    const QString lib = draft.cru.CruLib.text();
    const qsizetype used = lib.size();
    QVarLengthArray<QStringView, 40> p;
    for (qsizetype from = 0;;) {
        const qsizetype blank = QStringView(lib).indexOf(u' ', from);
        p.append(QStringView(lib).sliced(from, (blank < 0 ? used : blank) - from));
        if (blank < 0) break;
        from = blank + 1;
    }
    const qsizetype padding = width - used;
    const qsizetype k = p.size() + padding;
    // The words past the last one are empty.
    const auto word = [&](qsizetype i) { return i < p.size() ? p[i] : QStringView(); };
    if (k >= 2) {
        if (isOneOf(p[0], titles) || p[0] == QLatin1String("ch.")) {
            draft.titre.TitLib = p[0] == QLatin1String("ch.") ? QStringLiteral("Château") : p[0].toString();
            p[0] = {};
        } else if (isOneOf(p[0], articles)) {
            draft.art.ArtLib = p[0].toString();
            p[0] = {};
        } else if (doubled(p[0], word(1))) {
            draft.art.ArtLib = p[0].toString() + u' ' + p[1].toString();
            p[0] = {};
            p[1] = {};
        } else if (p[0] == QLatin1String("d#") || p[0] == QLatin1String("l#")) {
            draft.art.ArtLib = p[0].left(1).toString() + u'\'';
            p[0] = {};
        }
    }
    if (!p[0].isEmpty() || k < 3) return;
    const QStringView second = word(1);
    if (isOneOf(second, articles)) {
        draft.art.ArtLib = second.toString();
        p[1] = {};
    } else if (doubled(second, word(2))) {
        draft.art.ArtLib = second.toString() + u' ' + word(2).toString();
        p[1] = {};
        p[2] = {};
    } else if (second == QLatin1String("de")) {
        draft.art.ArtLib = QStringLiteral("de");
        p[1] = {};
    } else if (second == QLatin1String("l") || second == QLatin1String("d")) {
        draft.art.ArtLib = second.toString() + u'\'';
        p[1] = {};
    }
    // The words again, each with a blank after it; the empty words past the last one would add
    // blanks only, which the trimming takes off.
    QString rebuilt;
    rebuilt.reserve(width + 1);
    for (const QStringView piece : std::as_const(p)) {
        rebuilt += piece;
        rebuilt += u' ';
    }
    draft.cru.CruLib = std::move(rebuilt).trimmed();
}

// An amount and its value in euros and in the owner's currency.
struct Converted
{
    double amount = 0, euros = 0, owners = 0;
};

Converted convert(double amount, const ImportSetup &setup)
{
    Converted c;
    c.amount = amount;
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
// `whole` tells whether the text was taken whole.
bool quantity(const QString &work, qint32 &out, bool &whole)
{
    const ImportNumber n = readImportNumber(work);
    whole = n.whole;
    const double q = std::nearbyint(n.value);
    if (q < -32768 || q > 32767) return false;
    out = qint32(q);
    return true;
}

} // namespace

QString U_Lcase(const QString &text)
{
    QString trimmed = text.trimmed();
    // ASCII text, most of the time: its letters are changed in place, word by word.
    if (std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        QString out = std::move(trimmed);
        QChar *c = out.data();
        const QChar *end = c + out.size();
        while (c != end) {
            QChar *word = c;
            while (c != end && *c != u' ')
                ++c;
            const bool capital = c - word >= 4;
            for (QChar *l = word; l != c; ++l) {
                const char16_t u = l->unicode();
                if (l == word && capital) {
                    if (u >= 'a' && u <= 'z') *l = QChar(u - 32);
                } else if (u >= 'A' && u <= 'Z') {
                    *l = QChar(u + 32);
                }
            }
            if (c != end) ++c;
        }
        return out;
    }
    const QStringList words = trimmed.split(u' ');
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

double importNumber(const QString &text)
{
    return readImportNumber(text).value;
}

ImportNumber readImportNumber(const QString &text)
{
    const QStringView t = QStringView(text).trimmed();
    QVarLengthArray<QChar, 64> digits;
    bool seenDigit = false, seenPoint = false, seenExp = false, expDigit = false;
    // The digits before any exponent, as a whole number, and those after the point: up to 15
    // of them, a number without exponent is their quotient by a power of ten, which the
    // division rounds as the reading of the text would.
    qint64 whole = 0;
    int significant = 0, decimals = 0;
    bool negative = false;
    // Where the number read ends in the text: after its last digit, or the point after them.
    qsizetype end = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // A blank inside the number, a no-break space among them (the grouping mark of some
        // locales), is passed over.
        if (c == u' ' || c == u'\t' || c == u'\n' || c == QChar(0xA0) || c == QChar(0x202F)) continue;
        if ((c == u'+' || c == u'-') && (digits.isEmpty() || (seenExp && digits.back() == u'e'))) {
            if (!seenExp) negative = c == u'-';
            digits.append(c);
        } else if (c.isDigit() && c.unicode() < 128) {
            digits.append(c);
            (seenExp ? expDigit : seenDigit) = true;
            end = i + 1;
            if (!seenExp && ++significant <= 15) {
                whole = whole * 10 + (c.unicode() - u'0');
                if (seenPoint) ++decimals;
            }
        } else if ((c == u'.' || c == u',') && !seenPoint && !seenExp) {
            digits.append(u'.');
            seenPoint = true;
            if (seenDigit) end = i + 1;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && seenDigit && !seenExp) {
            digits.append(u'e');
            seenExp = true;
        } else {
            break;
        }
    }
    ImportNumber n;
    if (!seenDigit) {
        n.whole = t.isEmpty();
        return n;
    }
    // Taken whole when nothing but blanks and one currency sign follow the number.
    int signs = 0;
    for (const QChar c : t.sliced(end)) {
        if (c.category() == QChar::Symbol_Currency)
            ++signs;
        else if (!c.isSpace())
            signs = 2;
    }
    n.whole = signs <= 1;
    if (significant <= 15 && !expDigit) {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double value = double(whole) / kTens[decimals];
        n.value = negative ? -value : value;
        return n;
    }
    // An exponent without digits is no exponent.
    qsizetype size = digits.size();
    if (seenExp && !expDigit) size = std::find(digits.cbegin(), digits.cend(), u'e') - digits.cbegin();
    n.value = QStringView(digits.constData(), size).toDouble();
    return n;
}

void ImportFieldValue(ImportDraft &draft, const QString &text, qint16 column, const ImportSetup &setup,
                      const ImportQuestion &ask, FieldPass pass)
{
    // A NUL is a control character like the others: a field that starts with one keeps the
    // text after it.
    QString work = workingValue(text);
    const auto fed = [&](int target) { return column > 0 && setup.TargetColumn[target] == column; };
    // The checks alone take only what asks or refuses: a blank mandatory value, which the
    // working value, trimmed, is only when it is empty, and the quantities; and what changes
    // the text that the column's next targets take.
    const bool values = pass == FieldPass::Values;
    const auto mandatory = [&](int target, auto &field) {
        if (!values) {
            if (work.isEmpty()) answerFor(draft, target, setup, ask);
            return;
        }
        // The value, trimmed, is blank when it is empty.
        const QString value = firstCharsTrimmed(work, 32);
        field = value.isEmpty() ? answerFor(draft, target, setup, ask) : value;
    };
    if (fed(Country)) mandatory(Country, draft.pays.PayLib);
    if (fed(Region)) mandatory(Region, draft.terroir.TerLib);
    if (fed(Appellation) && values) draft.app.AppLib = firstCharsTrimmed(work, 32);
    if (fed(Supplier)) {
        if (values) {
            draft.fournisseur.FouNom = U_Lcase(firstCharsTrimmed(work, 32)).trimmed();
            if (draft.fournisseur.FouNom.isBlank())
                draft.fournisseur.FouNom = answerFor(draft, Supplier, setup, ask);
        } else if (work.isEmpty()) {
            answerFor(draft, Supplier, setup, ask);
        }
    }
    if (fed(WineName)) {
        if (values) {
            wineName(draft, work, setup, ask);
        } else {
            work = std::move(work).trimmed();
            if (work.isEmpty()) work = answerFor(draft, WineName, setup, ask);
        }
    }
    for (const int target : {int(Colour), int(Size)}) {
        if (!fed(target)) continue;
        if (work.trimmed().isEmpty()) work = answerFor(draft, target, setup, ask);
        if (values) (target == Colour ? draft.categ : draft.cont) = firstCharsUnpadded(work, 32);
    }
    if (fed(Vintage)) {
        if (work.trimmed().isEmpty()) work = QStringLiteral(".   ");
        if (values) draft.mill.MilLib = firstCharsUnpadded(work, 4);
    }
    if (fed(Place) && values) draft.solde.Empl = firstChars(work, 64);
    if (fed(Classification)) {
        if (work.trimmed().isEmpty()) work = u'.' + QString(32, u' ');
        if (values) draft.classement.ClaLib = firstCharsUnpadded(work, 32);
    }
    const auto noteUnlessWhole = [&](const ImportNumber &n, int target, double stored) {
        if (!n.whole) draft.notReadWhole.append({column, target, work, stored});
    };
    if (fed(EntryAmount) && values) {
        const ImportNumber n = readImportNumber(work);
        noteUnlessWhole(n, EntryAmount, n.value);
        const Converted c = convert(n.value, setup);
        setAmount(draft.entree, c, setup.currencyCode);
        setAmount(draft.sortie, c, setup.currencyCode);
        draft.solde.MntOri = c.amount;
        draft.solde.DevOri = setup.currencyCode;
        draft.solde.PrixUE = c.euros;
        draft.solde.PrixUn = c.owners;
    }
    if (fed(StockAmount) && values) {
        const ImportNumber n = readImportNumber(work);
        double a = n.value;
        if (a == 0) a = draft.entree.MntOri;
        noteUnlessWhole(n, StockAmount, a);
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
        bool whole = true;
        if (!quantity(work, q, whole)) draft.quantityOutOfRange = true;
        if (values) noteUnlessWhole(ImportNumber{double(q), whole}, target, q);
        break;
    }
    if (!values) return;
    if (fed(Title)) draft.titre.TitLib = firstCharsUnpadded(work, 32);
    if (fed(Article)) draft.art.ArtLib = firstCharsUnpadded(work, 16);
    if (fed(Comment)) draft.comment = work.trimmed();
}

PlainLines CheckedPlainly(const ImportSetup &setup, qsizetype fields)
{
    PlainLines plain;
    plain.fields = fields;
    const auto add = [&](QList<int> &to, std::initializer_list<int> targets) {
        for (const int target : targets) {
            const qint16 column = setup.TargetColumn[target];
            if (column > 0 && column <= fields && !to.contains(column - 1)) to.append(column - 1);
        }
    };
    // The targets that ask for a blank value, and the quantities, which refuse one out of range.
    add(plain.filled, {Country, Region, Supplier, WineName, Colour, Size});
    add(plain.smallNumbers, {QuantityOut, StockQuantity, QuantityIn});
    return plain;
}

int CutFieldTarget(const CsvLine &line, const ImportSetup &setup)
{
    // The widest label a target takes.
    constexpr qsizetype kWidestLabel = 64;
    for (int target = 1; target <= kImportTargets; ++target) {
        const qint16 column = setup.TargetColumn[target];
        if (column <= 0 || !line.cutFields.contains(column - 1)) continue;
        const bool whole = target == Comment || (target >= EntryAmount && target <= QuantityIn);
        if (whole || workingValue(line.fields.value(column - 1)).size() < kWidestLabel) return target;
    }
    return 0;
}

} // namespace backup
