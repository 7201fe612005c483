/*
 * Turns raw text and program-wide settings into what windows and reports show or store. The
 * interface language name picks the locale and the plural and singular rules, which work on word
 * endings and word positions, not on a dictionary. The period caption takes its words from the
 * shared texts, so those have to be loaded before it is called. Typed numbers go through two
 * steps: blanks are removed first, then the longest numeric start is converted. Between calls only
 * constant tables are kept, so results depend on the arguments and the global settings alone.
 */
#include "data/core/text_helpers.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/reports/report_period.h"
#include "data/stock/stock_list_state.h"

#include <QStorageInfo>

#include <cmath>
#include <utility>

namespace core {

QLocale InterfaceLocale()
{
    // Names are compared whole and with case, so "french" would end in the system locale.
    static const std::pair<const char *, QLocale::Language> languages[] = {
        {"French", QLocale::French},   {"Spanish", QLocale::Spanish}, {"English", QLocale::English},
        {"German", QLocale::German},   {"Dutch", QLocale::Dutch},     {"Portuguese", QLocale::Portuguese},
        {"Italian", QLocale::Italian}, {"Catalan", QLocale::Catalan}};
    for (const auto &[name, language] : languages) {
        if (LangName == QLatin1String(name)) return QLocale(language);
    }
    return QLocale::system();
}

QString RptPeriodCaption()
{
    QString caption = AppTitle + QStringLiteral(" '") + db::DbName.toLower() + u'\'';
    const QString mode = stock::EtatMode;
    QString word;
    // Modes A and 3 share one word, B and 4 the other. With another mode the caption ends after
    // the name of the data file, and the period dates are not read.
    if (mode == QLatin1String("A") || mode == QLatin1String("3"))
        word = SharedText(QStringLiteral("MMirl20368lab"));
    else if (mode == QLatin1String("B") || mode == QLatin1String("4"))
        word = SharedText(QStringLiteral("MMirl20374lab"));
    else
        return caption;
    // E puts the day first; any other value gives month first.
    const QString fmt =
        DateOrder == QLatin1String("E") ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy");
    caption += QStringLiteral("  ") + word;
    // A start of 0 is no date: the caption then goes straight on to the end date.
    if (reports::PeriodFrom != 0) caption += u' ' + db::dateFromDayNumber(reports::PeriodFrom).toString(fmt);
    caption += u' ' + SharedText(QStringLiteral("MMirl20470lab")) + u' ' +
               db::dateFromDayNumber(reports::PeriodTo).toString(fmt);
    return caption;
}

namespace {

bool endsInVowel(const QString &word)
{
    return word.endsWith(u'e') || word.endsWith(u'a') || word.endsWith(u'o');
}

// Serves labels of one word, or of a count and one word, so the last letter of the label is also
// the last letter of its noun.
QString wholeLabelPlural(const QString &label)
{
    const QString lang = LangName;
    if (lang == QLatin1String("Italian")) {
        if (label.endsWith(u'a')) return label.left(label.size() - 1) + u'e';
        if (label.endsWith(u'o')) return label.left(label.size() - 1) + u'i';
        return label;
    }
    if (lang == QLatin1String("Dutch")) {
        // "Fles" becomes "Flessen": the s is doubled before the ending.
        if (label.endsWith(u's')) return label + QStringLiteral("sen");
        return label == QLatin1String("Magnum") ? label : label + QStringLiteral("en");
    }
    if (lang == QLatin1String("Catalan")) {
        if (label.endsWith(u'a')) return label.left(label.size() - 1) + QStringLiteral("es");
        return label;
    }
    // For the remaining languages an s follows a vowel only: "Bottle" becomes "Bottles" and
    // "Magnum" stays.
    return endsInVowel(label) ? label + u's' : label;
}

bool startsWithDigit(const QString &word)
{
    return !word.isEmpty() && word.at(0).isDigit();
}

// German, Spanish and Portuguese labels are a noun phrase, maybe after a count ("1/2") and
// before a preposition or a measure ("de 50 cl", "50 cl"). In German the noun closes the
// phrase and one in -e takes "n" ("Halbe Flaschen"); in Spanish and Portuguese every word
// of the phrase agrees with the noun ("Medias botellas", "Garrafas de 50 cl").
QString phrasePlural(const QString &label, bool german)
{
    static const QStringList prepositions = {QStringLiteral("de"),  QStringLiteral("del"),
                                             QStringLiteral("da"),  QStringLiteral("do"),
                                             QStringLiteral("von"), QStringLiteral("mit")};
    QStringList words = label.split(u' ');
    // The phrase to inflect is the range from first up to, but not including, end. In "Media
    // botella de 50 cl" it is words 0 and 1, since "de" stops the scan. Empty words from a run of
    // blanks neither stop it nor change, so joining restores the blanks between words.
    qsizetype first = 0;
    while (first < words.size() && startsWithDigit(words.at(first)))
        ++first;
    qsizetype end = first;
    while (end < words.size() && !startsWithDigit(words.at(end)) && !prepositions.contains(words.at(end)))
        ++end;
    if (german) {
        // A label of counts alone, or one that opens with a preposition, has an empty phrase.
        // Without the first test, end - 1 would then point at a count or before the list.
        if (end > first && words.at(end - 1).endsWith(u'e')) words[end - 1] += u'n';
    } else {
        for (qsizetype i = first; i < end; ++i) {
            if (endsInVowel(words.at(i))) words[i] += u's';
        }
    }
    return words.join(u' ').trimmed();
}

} // namespace

QString MakePlural(const QString &label)
{
    if (LangName == QLatin1String("German")) return phrasePlural(label, true);
    if (LangName == QLatin1String("Spanish") || LangName == QLatin1String("Portuguese"))
        return phrasePlural(label, false);
    // Words are split at single blanks, so a run of blanks keeps its empty words; the
    // label keeps every word, however many it has.
    QStringList words = label.split(u' ');
    const int n = int(words.size());
    const bool digitFirst = !label.isEmpty() && label.at(0).isDigit();
    QString result = label;
    // A word that does not end in a vowel, or an index past the last word, leaves the result equal
    // to the label.
    auto pluralWord = [&](int index) {
        if (index < n && endsInVowel(words.at(index))) {
            words[index] += u's';
            result = words.join(u' ');
        }
    };
    // Short labels take the full endings of their language; longer ones get an s on one word
    // chosen by position. "Bouteille 75cl" changes word 0. "1/2 Bouteille 37cl" starts with a
    // count, so word 1 changes. When word 1 itself starts with a digit, word 2 is taken instead.
    if (n == 1 || (n == 2 && digitFirst))
        result = wholeLabelPlural(label);
    else if (n == 2)
        pluralWord(0);
    else if (digitFirst)
        pluralWord(1);
    else if (!words.at(1).isEmpty() && words.at(1).at(0).isDigit())
        pluralWord(2);
    else
        pluralWord(1);
    return result.trimmed();
}

QString MakeSingular(const QString &label)
{
    // The new ending takes the case of the letter it replaces.
    const auto ending = [&label](qsizetype cut, char16_t lower) {
        const QChar replaced = label.at(label.size() - 1);
        const QChar letter(lower);
        return label.left(label.size() - cut) + (replaced.isUpper() ? letter.toUpper() : letter);
    };
    const QString lower = label.toLower();
    if (LangName == QLatin1String("Italian")) {
        // The containers of the templates that end in -e are singular nouns already (one
        // Matusalemme), not the plural of a noun in -a.
        static const QStringList singularInE = {QStringLiteral("matusalemme"), QStringLiteral("baldassarre")};
        // Only the last word is compared, so a label with a count such as "1 Matusalemme" is
        // recognised too.
        if (singularInE.contains(lower.section(u' ', -1))) return label;
        // fiaschi, laghi, barriche, botteghe: the h only kept the c or g hard before i or e.
        const bool hard = lower.size() >= 3 && lower.at(lower.size() - 2) == u'h' &&
                          (lower.at(lower.size() - 3) == u'c' || lower.at(lower.size() - 3) == u'g');
        // For "fiaschi" the cut is 2, which leaves "fiasc" and gives "fiasco"; "bottiglie" has no
        // h there and loses one letter only.
        if (lower.endsWith(u'i')) return ending(hard ? 2 : 1, u'o');
        if (lower.endsWith(u'e')) return ending(hard ? 2 : 1, u'a');
    } else if (LangName == QLatin1String("Catalan") && lower.endsWith(QLatin1String("es"))) {
        return ending(2, u'a');
    }
    return label;
}

void ProperCaseUpper(QString &label)
{
    label = label.trimmed();
    if (label.isEmpty() || label != label.toUpper()) return;
    QStringList words = label.split(u' ');
    for (QString &w : words) {
        // Words of one letter keep their capital: "MAGNUM DE 3 L" becomes "Magnum De 3 L".
        if (w.size() > 1) w = w.left(1) + w.mid(1).toLower();
    }
    label = words.join(u' ');
}

void DevConvert(db::MvtRow &mvt, const db::DeviseRow &currency)
{
    // Written as a negation so that a rate that is not a number is refused too. The test stands
    // before both assignments, so a refused currency leaves the movement unchanged.
    if (!(currency.Taux > 0))
        throw Error(errnum::DivisionByZero,
                    QStringLiteral("The rate of currency %1 is not above 0.").arg(currency.DevCod.trimmed()));
    mvt.DevOri = currency.DevCod.str();
    // The rate counts currency units per euro: 10.00 at a rate of 6.55957 is 1.5245, stored as
    // 1.52.
    const double q = mvt.PrixUn / currency.Taux;
    mvt.PrixUE = std::round(q * 100.0) / 100.0;
}

bool IsValidYearMonth(const QString &text)
{
    if (text.size() != 6) return false;
    bool ok = false;
    // Trimming lets a month padded with a blank pass, as in "2024 5"; "202413" fails on the range.
    const int month = text.mid(4, 2).trimmed().toInt(&ok);
    return ok && month >= 1 && month <= 12;
}

double DiskFreeMB(const QString &path)
{
    const QStorageInfo info(path);
    if (!info.isValid() || !info.isReady()) return 0;
    // Scaling by 10000 around the rounding keeps four decimals of a megabyte of 1048576 bytes:
    // 1572864 bytes give 1.5.
    return std::round(double(info.bytesAvailable()) / 1048576.0 * 10000.0) / 10000.0;
}

QString UrlEncode(const QString &text)
{
    QString s = text;
    s.replace(QChar(0), u' ');
    return QString::fromLatin1(s.toUtf8().toPercentEncoding());
}

void SwapInt(qint16 &a, qint16 &b)
{
    std::swap(a, b);
}

void SwapStr(QString &a, QString &b)
{
    std::swap(a, b);
}

QString CommaToDot(const QString &text)
{
    QString s = text;
    // Later commas stay: "1,234,5" becomes "1.234,5".
    const qsizetype at = s.indexOf(u',');
    if (at >= 0) s[at] = u'.';
    return s;
}

QString WithoutBlanks(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // U+00A0 and U+202F are the thousands blanks of French and German layouts and of
        // copied figures.
        if (u != u' ' && u != u'\t' && u != u'\n' && u != u'\r' && u != 0x00A0 && u != 0x202F) s.append(c);
    }
    return s;
}

double LeadingNumber(const QString &text)
{
    // A comma ends the number, so "12,5" reads as 12 unless the caller has passed it through
    // CommaToDot.
    QString s = WithoutBlanks(text);
    qsizetype i = 0;
    const auto digits = [&] {
        while (i < s.size() && s.at(i).unicode() >= u'0' && s.at(i).unicode() <= u'9')
            ++i;
    };
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-')) ++i;
    digits();
    if (i < s.size() && s.at(i) == u'.') {
        ++i;
        digits();
    }
    qsizetype end = i;
    if (i < s.size() && QStringLiteral("EeDd").contains(s.at(i))) {
        s[i] = u'E';
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-')) ++j;
        const qsizetype start = j;
        i = j;
        digits();
        if (i > start) end = i;
    }
    bool ok = false;
    const double v = s.left(end).toDouble(&ok);
    // A lone sign or point, and a number too large for a double, fail to convert and give 0.
    return ok ? v : 0;
}

} // namespace core
