#include "data/core/settings.h"

#include "data/core/errors.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/recordset.h"
#include "data/db/stamp.h"
#include "data/db/transaction.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <algorithm>
#include <optional>

namespace core {

namespace {

db::Recordset g_cache;
bool g_open = false;
int g_rowCount = 0;
bool g_notFound = true;

void registerCloser()
{
    db::registerTableCloser(QStringLiteral("Setting"), &SettingClose);
}

void ensureOpen()
{
    if (!g_open || !g_cache.isOpen()) SettingOpen();
}

QString orBlanks(const QString &text, int width)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QString(width, u' ') : t;
}

// A value longer than a row holds (the path of a file deep in folders) is saved whole over
// several rows, which the files of earlier versions accept as they are: the key's own row
// holds its first part, the rows keyed "key~2", "key~3" ... the next ones, all written in
// one transaction. The first part fills at least kPartFloor characters, so that a shorter
// value is known to have none, and ends with no blank, which the reads trim. Each further
// row opens with a tag, the number of rows and a check of the whole value, which the rows
// must agree on and the joined value match: a row left beside a value that an earlier
// version saved in the key's own row, knowing nothing of the further rows, is never joined
// to it. A value of at most kRowWidth characters is one row, the plain value, as earlier
// versions store and read it. Every row holds its part as given, control characters
// included (a path on Linux may hold any character but the slash), so that the check is
// that of what the rows hold.
constexpr int kRowWidth = 255;
constexpr int kPartFloor = 128;
// "NN;" and 16 hexadecimal digits of the check, then ";".
constexpr int kTagWidth = 20;
constexpr int kMostRows = 99;
// The seconds that the rows of one save of the build before the tags may lie apart.
constexpr qint64 kOneSave = 2;
// A key of at most 32 characters leaves room for "~99".
constexpr int kLongestKey = 29;

QString partKey(const QString &key, int n)
{
    return key.trimmed() + u'~' + QString::number(n);
}

bool takesFurtherRows(const QString &key)
{
    return key.trimmed().size() <= kLongestKey;
}

QString tagOf(const QString &value, qsizetype rows)
{
    const QByteArray check = QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("%1;%2;").arg(rows, 2, 10, QLatin1Char('0')).arg(QLatin1String(check.left(16)));
}

// The parts of a value: a first one of at most a row, further ones of a row less the tag,
// none of them cut inside a character of two units. The value alone when it cannot be cut
// so (the row then refuses it).
QStringList partsOf(const QString &value)
{
    if (value.size() <= kRowWidth) return {value};
    const auto cuttable = [&value](qsizetype at) {
        return at >= value.size() || !value.at(at).isLowSurrogate();
    };
    qsizetype cut = kRowWidth;
    while (cut > kPartFloor && (!cuttable(cut) || value.at(cut - 1).isSpace()))
        --cut;
    if (!cuttable(cut) || value.at(cut - 1).isSpace()) return {value};
    QStringList parts{value.left(cut)};
    for (qsizetype from = cut; from < value.size(); from = cut) {
        cut = std::min<qsizetype>(value.size(), from + kRowWidth - kTagWidth);
        if (!cuttable(cut)) --cut;
        parts.append(value.mid(from, cut - from));
    }
    if (parts.size() > kMostRows) return {value};
    return parts;
}

// A row of the key, its value as it was written and its stamp; nothing when there is none.
struct StoredRow
{
    QString value;
    QString stamp;
};
std::optional<StoredRow> storedRow(const QString &key)
{
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT SetLib, SetMaj FROM Setting WHERE SetCle = ? ORDER BY Set_Id"), {key});
    if (rows.count() == 0) return std::nullopt;
    return StoredRow{rows.value(0, QStringLiteral("SetLib")).toString(),
                     rows.value(0, QStringLiteral("SetMaj")).toString()};
}

QDateTime stampTime(const QString &stamp)
{
    return QDateTime::fromString(stamp.trimmed(), QStringLiteral("yyyyMMddHH:mm:ss"));
}

// The value as the build before the tags saved it: its further rows untagged, each written
// in the same save as the key's own row, a moment before it. A row that an earlier save left
// beside a value saved since is older than that value's row, and is not joined.
QString untaggedValue(const QString &key, const QString &first)
{
    const std::optional<StoredRow> own = storedRow(key);
    const QDateTime saved = own ? stampTime(own->stamp) : QDateTime();
    if (!saved.isValid()) return first;
    QString value = first;
    for (int n = 2; n <= kMostRows; ++n) {
        const std::optional<StoredRow> part = storedRow(partKey(key, n));
        const QString text = part ? part->value.trimmed() : QString();
        if (text.isEmpty()) return n == 2 ? first : value;
        const QDateTime written = stampTime(part->stamp);
        if (!written.isValid() || written > saved || written.secsTo(saved) > kOneSave) return first;
        value += text;
    }
    return first;
}

// The whole value whose first part the key's own row holds: that part alone unless further
// rows, tagged alike, join into the value their tag checks (or, untagged, were written by the
// same save).
QString joinedValue(const QString &key, const QString &first)
{
    if (first.size() < kPartFloor || !takesFurtherRows(key)) return first;
    const std::optional<StoredRow> second = storedRow(partKey(key, 2));
    if (!second) return first;
    const QString tag = second->value.left(kTagWidth);
    bool counted = false;
    const int rows = QStringView(tag).left(2).toInt(&counted);
    const bool tagged = second->value.size() >= kTagWidth && counted && rows >= 2 && rows <= kMostRows &&
                        tag.at(2) == u';' && tag.at(kTagWidth - 1) == u';';
    if (!tagged) return untaggedValue(key, first);
    QString value = first + second->value.mid(kTagWidth);
    for (int n = 3; n <= rows; ++n) {
        const std::optional<StoredRow> part = storedRow(partKey(key, n));
        if (!part || !part->value.startsWith(tag)) return first;
        value += part->value.mid(kTagWidth);
    }
    return tagOf(value, rows) == tag ? value : first;
}

// Deletes every further row the key may have, whoever left it.
void deleteFurtherRows(const QString &key)
{
    QVariantList keys;
    for (int n = 2; n <= kMostRows; ++n)
        keys.append(partKey(key, n));
    QString marks = QStringLiteral("?");
    marks += QStringLiteral(",?").repeated(keys.size() - 1);
    db::exec(QStringLiteral("DELETE FROM Setting WHERE SetCle IN (%1)").arg(marks), keys);
}

// Replaces the further rows stored for the key (its row held `previous`) with those of
// `value`; returns the part its own row holds.
QString saveFurtherParts(const QString &key, const QString &previous, const QString &value)
{
    if (!takesFurtherRows(key)) return value;
    if (previous.size() >= kPartFloor || value.size() > kRowWidth) deleteFurtherRows(key);
    const QStringList parts = partsOf(value);
    if (parts.size() < 2) return value;
    const QString tag = tagOf(value, parts.size());
    for (int n = 2; n <= parts.size(); ++n)
        SettingInsert(partKey(key, n), tag + parts.at(n - 1));
    return parts.constFirst();
}

} // namespace

void SettingOpen()
{
    MsgTitle.clear();
    if (g_open && g_cache.isOpen()) return;
    registerCloser();
    if (!db::BaseOpen) db::zzInitmirl();
    ErrTable = QStringLiteral("Setting");
    try {
        g_cache.holdAllRows();
        g_cache.writeTextsAsGiven();
        g_cache.open(QStringLiteral("SELECT * FROM Setting"), {}, QStringLiteral("Setting"),
                     QStringLiteral("Set_Id"));
    } catch (const std::exception &) {
        g_open = false;
        const QString heading = ResString(QStringLiteral("MdbMirl0562mes"));
        throw EndingFault({heading,
                           ResString(QStringLiteral("Mdbmirl0758mes")) + QStringLiteral("\r\n") +
                               ResString(QStringLiteral("Mdbmirl0760mes")) + QStringLiteral("\r\n") +
                               ResString(QStringLiteral("Mdbmirl0762mes")) + QStringLiteral("\r\n") +
                               ResString(QStringLiteral("Mdbmirl0802mes")),
                           msg::Critical,
                           {}});
    }
    g_rowCount = g_cache.recordCount();
    g_notFound = g_rowCount <= 0;
    g_open = true;
}

void SettingClose()
{
    if (g_open) g_cache.close();
    g_open = false;
}

void SettingRequery()
{
    ensureOpen();
    if (g_open) g_cache.requery();
}

void SettingRead()
{
    ErrTable = QStringLiteral("Setting");
    if (g_notFound || !g_cache.isOpen() || g_cache.eof() || g_cache.bof()) {
        Setting.Set_Id = 0;
        Setting.SetCle.clear();
        Setting.SetLib.clear();
        Setting.SetMaj.clear();
        return;
    }
    Setting.SetCle = g_cache.value(QStringLiteral("SetCle")).toString();
    Setting.SetLib = g_cache.value(QStringLiteral("SetLib")).toString().trimmed();
    Setting.Set_Id = g_cache.value(QStringLiteral("Set_Id")).toInt();
    Setting.SetMaj = g_cache.value(QStringLiteral("SetMaj")).toString();
}

QString SettingGet(const QString &key, const QString &defaultText)
{
    ErrTable = QStringLiteral("Setting");
    ensureOpen();
    if (!g_open) return defaultText;
    g_cache.clearFilter();
    bool found = false;
    if (g_rowCount > 0) {
        // Keys are at most 32 characters: a longer one is looked for as it is stored.
        g_cache.setFilter({{QStringLiteral("SetCle"), key.left(32)}});
        found = g_cache.recordCount() > 0;
    }
    g_notFound = !found;
    SettingRead();
    SettingAdded = false;
    if (!found) {
        Setting.SetCle = key;
        Setting.SetLib = defaultText;
        SettingAdd();
        SettingAdded = true;
        return Setting.SetLib.trimmed();
    }
    return joinedValue(key, Setting.SetLib.trimmed());
}

void SettingAdd()
{
    ErrTable = QStringLiteral("Setting");
    ensureOpen();
    if (!g_open) return;
    g_cache.addNew();
    g_cache.setValue(QStringLiteral("SetLib"), orBlanks(Setting.SetLib.str(), 255));
    g_cache.setValue(QStringLiteral("SetCle"), orBlanks(Setting.SetCle.str(), 32));
    g_cache.setValue(QStringLiteral("SetMaj"), db::currentStamp());
    g_cache.update();
    ++g_rowCount;
    g_cache.requery();
}

void SettingSave(const QString &key, const QString &value)
{
    ErrTable = QStringLiteral("Setting");
    ensureOpen();
    if (!g_open) return;
    // Whole or not at all: a stop in the middle leaves the value saved before.
    db::Transaction transaction(db::Writes::OwnSettings);
    const QString previous = SettingGet(key, value);
    const QString first = saveFurtherParts(key, previous, value.trimmed());
    const QString stamp = db::currentStamp();
    g_cache.setValue(QStringLiteral("SetLib"), orBlanks(first, 255));
    Setting.SetLib = value;
    g_cache.setValue(QStringLiteral("SetCle"), orBlanks(key, 32));
    Setting.SetCle = key;
    g_cache.setValue(QStringLiteral("SetMaj"), stamp);
    Setting.SetMaj = stamp;
    g_cache.update();
    transaction.commit();
}

QString SettingGetDirect(const QString &key, const QString &defaultText)
{
    ErrTable = QStringLiteral("Setting");
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT Set_Id, SetLib FROM Setting WHERE SetCle = ? ORDER BY Set_Id"), {key});
    if (rows.count() > 0) {
        Setting.Set_Id = rows.value(0, QStringLiteral("Set_Id")).toInt();
        Setting.SetLib = rows.value(0, QStringLiteral("SetLib")).toString();
        Setting.SetCle = key;
        g_notFound = false;
    } else {
        Setting.SetCle = key;
        Setting.SetLib = defaultText;
        g_notFound = true;
    }
    // The default is returned whole: the program folder's own paths may be longer than a row.
    if (g_notFound || Setting.SetLib.isBlank()) {
        Setting.SetLib = defaultText;
        return defaultText.trimmed();
    }
    return joinedValue(key, Setting.SetLib.trimmed());
}

void SettingInsert(const QString &key, const QString &value)
{
    ErrTable = QStringLiteral("Setting");
    db::exec(QStringLiteral("INSERT INTO Setting (SetCle, SetLib, SetMaj) VALUES (?, ?, ?)"),
             {key, value, db::currentStamp()}, {}, db::Texts::AsGiven);
}

void SettingDelete(const QString &key)
{
    ErrTable = QStringLiteral("Setting");
    db::exec(QStringLiteral("DELETE FROM Setting WHERE SetCle = ?"), {key});
}

SettingRow Setting;

} // namespace core
