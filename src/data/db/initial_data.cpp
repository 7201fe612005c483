#include "data/db/initial_data.h"

#include "data/core/base64.h"
#include "data/core/callbacks.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/db/schema.h"
#include "data/db/schema_sql.h"
#include "data/db/stamp.h"
#include "data/db/table_state.h"

#include <cmath>

namespace db {

namespace {

using Values = QVector<QPair<QString, QVariant>>;

QString key(const char *k)
{
    return core::ResString(QString::fromLatin1(k), QString());
}

// A label as a record field stores it: apostrophes as "#", cut to the width, trimmed,
// and blanks of the width when nothing is left.
QString stored(QString text, int width)
{
    EscapeApos(text);
    return storedText(core::LeftWhole(text, width), width);
}

// Adds a row with its stamp; returns its id. A text column that the row leaves out holds
// blanks, as a blank field of the table's record is stored.
qint64 addRow(const QString &conn, const QString &table, Values values)
{
    const schema::Table *t = schema::findTable(table);
    for (const schema::Column &c : t->columns) {
        const bool given =
            std::any_of(values.cbegin(), values.cend(), [&](const auto &v) { return v.first == c.name; });
        if (!given && c.kind == schema::Kind::Text && !c.nullable && c.until == 0 && &c != &t->columns.last())
            values.append({c.name, QString(c.size, u' ')});
    }
    values.append({t->columns.last().name, currentStamp()});
    QStringList names, marks;
    QVariantList params;
    for (const auto &[name, value] : values) {
        names.append(schema::quoted(name));
        marks.append(QStringLiteral("?"));
        params.append(value);
    }
    core::ErrTable = table;
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
             .arg(schema::quoted(table), names.join(u','), marks.join(u',')),
         params, conn);
    return scalar(QStringLiteral("SELECT last_insert_rowid()"), {}, conn).toLongLong();
}

// The letter of the interface language among the label columns (F S E G D P I C), or
// nothing for a language without columns of its own.
QChar languageLetter()
{
    static const char *const names[] = {"French", "Spanish",    "English", "German",
                                        "Dutch",  "Portuguese", "Italian", "Catalan"};
    for (int i = 0; i < 8; ++i) {
        if (core::LangName == QLatin1String(names[i])) return QChar(kLangSuffixes[i]);
    }
    return {};
}

// A label and short label, and the pair of every interface language: the interface
// language's own pair receives them too, the others blanks.
Values labelPairs(const QString &lib, const QString &lab, const QString &label, const QString &shortLabel)
{
    Values values{{lib, stored(label, 32)}, {lab, stored(shortLabel, 8)}};
    const QChar own = languageLetter();
    for (const char16_t l : kLangSuffixes) {
        const bool mine = own == QChar(l);
        values.append({lib + QChar(l), mine ? stored(label, 32) : QString(32, u' ')});
        values.append({lab + QChar(l), mine ? stored(shortLabel, 8) : QString(8, u' ')});
    }
    return values;
}

struct CurrencyKeys
{
    const char *name, *code, *rate, *pattern, *date, *decimals;
};

const CurrencyKeys kCurrencies[] = {
    {"Mdb21630lab", "Mdb21632lab", "Mdb21634mnt", "00.0000", "Mdb21636dat", "Mdb21638boo"},
    {"Mdb21640lab", "Mdb21642lab", "Mdb21644mnt", "00.0000", "Mdb21646dat", "Mdb21648boo"},
    {"Mdb21650lab", "Mdb21652lab", "Mdb21654mnt", "0.00000", "Mdb21656dat", "Mdb21658boo"},
    {"Mdb21660lab", "Mdb21662lab", "Mdb21664mnt", "0.00000", "Mdb21666dat", "Mdb21668boo"},
    {"Mdb21670lab", "Mdb21672lab", "Mdb21674mnt", "000.000", "Mdb21676dat", "Mdb21678boo"},
    {"Mdb21680lab", "Mdb21682lab", "Mdb21684mnt", "0.00000", "Mdb21686dat", "Mdb21688boo"},
    {"Mdb21690lab", "Mdb21692lab", "Mdb21694mnt", "0.00000", "Mdb21696dat", "Mdb21698boo"},
    {"Mdb21700lab", "Mdb21702lab", "Mdb21704mnt", "0.000000", "Mdb21706dat", "Mdb21708boo"},
    {"Mdb21710lab", "Mdb21712lab", "Mdb21714mnt", "0.000000", "Mdb21716dat", "Mdb21718boo"},
    {"Mdb21720lab", "Mdb21722lab", "Mdb21724mnt", "0000.00", "Mdb21726dat", "Mdb21728boo"},
    {"Mdb21730lab", "Mdb21732lab", "Mdb21734mnt", "00.0000", "Mdb21736dat", "Mdb21738boo"},
    {"Mdb21740lab", "Mdb21742lab", "Mdb21744mnt", "0.00000", "Mdb21746dat", "Mdb21748boo"},
    {"Mdb21750lab", "Mdb21752lab", "Mdb21754mnt", "000.000", "Mdb21756dat", "Mdb21758boo"},
    {"Mdb21760lab", "Mdb21762lab", "Mdb21764mnt", "0.0000", "Mdb21766dat", "Mdb21768boo"},
    {"Mdb21988lab", "Mdb21990lab", "Mdb22146mnt", "0.0000", "Mdb21994dat", "Mdb21996boo"},
};

void addCurrency(const QString &conn, const DeviseRow &d)
{
    addRow(conn, QStringLiteral("Devise"),
           {{QStringLiteral("DevLib"), stored(d.DevLib.str(), 32)},
            {QStringLiteral("DevCod"), stored(d.DevCod.str(), 3)},
            {QStringLiteral("Taux"), d.Taux},
            {QStringLiteral("Decim"), d.Decim},
            {QStringLiteral("DatEff"), stored(d.DatEff.str(), 8)}});
}

void addLabel(const QString &conn, const QString &table, const QString &column, int width,
              const QString &text)
{
    addRow(conn, table, {{column, stored(text, width)}});
}

void writeRows(const QString &conn)
{
    // The reference currency, then for a cellar kept in euros the other currencies.
    Devise.Taux = 1;
    Devise.Decim = true;
    Devise.DatEff = QStringLiteral("00000000");
    Devise.DevLib = Devise.DevCod.trimmed() == QLatin1String("USD") ? QStringLiteral("US Dollar")
                                                                    : QStringLiteral("Euro");
    addCurrency(conn, Devise);
    if (Devise.DevCod.trimmed() == QLatin1String("EUR")) {
        for (const CurrencyKeys &c : kCurrencies) {
            Devise.DevLib = key(c.name);
            Devise.DevCod = key(c.code);
            Devise.Taux = rateFromText(key(c.rate), QString::fromLatin1(c.pattern));
            Devise.DatEff = key(c.date);
            Devise.Decim = core::LeadingNumber(key(c.decimals)) != 0;
            addCurrency(conn, Devise);
        }
    }

    for (const char *k : {"Mdb20592lab", "Mdb20596lab", "Mdb20600lab"})
        addLabel(conn, QStringLiteral("Titre"), QStringLiteral("TitLib"), 32, key(k));
    addLabel(conn, QStringLiteral("Titre"), QStringLiteral("TitLib"), 32, QStringLiteral("."));

    addLabel(conn, QStringLiteral("Art"), QStringLiteral("ArtLib"), 16, QString());
    addLabel(conn, QStringLiteral("Art"), QStringLiteral("ArtLib"), 16, QStringLiteral("la"));

    for (const char *k : {"Mdb21276lab", "Mdb21278lab", "Mdb21280lab"})
        addRow(conn, QStringLiteral("Categ"),
               labelPairs(QStringLiteral("CatLib"), QStringLiteral("CatLAb"), key(k), key(k)));

    const struct
    {
        const char *lib, *lab;
        double volume;
    } containers[] = {{"Mdb20580lab", "Mdb20582lab", 0.75},
                      {"Mdb20588lab", "Mdb20590lab", 1.5},
                      {"Mdb20584lab", "Mdb20586lab", 0.375}};
    for (const auto &c : containers) {
        Values values =
            labelPairs(QStringLiteral("CntLib"), QStringLiteral("CntLAb"), key(c.lib), key(c.lab));
        values.append({QStringLiteral("CntVol"), c.volume});
        addRow(conn, QStringLiteral("Cont"), values);
    }

    addLabel(conn, QStringLiteral("Mill"), QStringLiteral("MilLib"), 4, QStringLiteral("."));
    for (const char *k : {"Mdb20776lab", "Mdb20778lab", "Mdb20780lab"})
        addLabel(conn, QStringLiteral("TypFou"), QStringLiteral("TFoLib"), 32, key(k));
    addLabel(conn, QStringLiteral("Classement"), QStringLiteral("ClaLib"), 32, QStringLiteral("."));

    if (scalar(QStringLiteral("SELECT count(*) FROM TypSor"), {}, conn).toInt() == 0) {
        const QChar own = languageLetter();
        for (const char *k : {"Mdb23052lst", "Mdb23054lst", "Mdb23056lst", "Mdb23058lst", "Mdb23060lst"}) {
            const QString text = stored(key(k), 8);
            Values values{{QStringLiteral("TSrLib"), text}};
            if (!own.isNull()) values.append({QStringLiteral("TSrLib") + own, text});
            addRow(conn, QStringLiteral("TypSor"), values);
        }
    }

    WriteInitialUsers(conn);
}

} // namespace

double rateFromText(const QString &text, const QString &pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    return std::round(core::LeadingNumber(text) * scale) / scale;
}

void WriteInitialUsers(const QString &conn)
{
    const struct
    {
        const char *group, *rights, *account, *passwordSetting, *initialPassword;
    } users[] = {{"admins", "ADM", "Admin", "PswdAdmin", ""},
                 {"users", "ALL", "Tarlen", "PswdTarlen", "pomtal"},
                 {"user1", "LEC", "Tarlen2", "PswdTarlen2", ""}};
    for (const auto &u : users) {
        const qint64 group = addRow(conn, QStringLiteral("SysGrp"),
                                    {{QStringLiteral("GrpLib"), QString::fromLatin1(u.group)},
                                     {QStringLiteral("Perm"), QString::fromLatin1(u.rights)}});
        const QString password = core::SettingGetDirect(QString::fromLatin1(u.passwordSetting),
                                                        QString::fromLatin1(u.initialPassword));
        const qint64 user =
            addRow(conn, QStringLiteral("SysUsr"),
                   {{QStringLiteral("UsrLib"), QString::fromLatin1(u.account)},
                    {QStringLiteral("UsrPswd"),
                     password.isEmpty() ? QStringLiteral("") : core::HashPassword(password)}});
        addRow(conn, QStringLiteral("SysGrpUsr"),
               {{QStringLiteral("Grp_Id"), group}, {QStringLiteral("Usr_Id"), user}});
    }
}

void InitBaseData(const QString &conn)
{
    if (core::callbacks::askReferenceCurrency) core::callbacks::askReferenceCurrency();
    exec(QStringLiteral("BEGIN"), {}, conn);
    try {
        writeRows(conn);
        exec(QStringLiteral("COMMIT"), {}, conn);
    } catch (...) {
        core::IgnoreErrors([&] { exec(QStringLiteral("ROLLBACK"), {}, conn); });
        throw;
    }
}

} // namespace db
