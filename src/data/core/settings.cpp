#include "data/core/settings.h"

#include "data/core/errors.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/recordset.h"
#include "data/db/stamp.h"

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
// holds its first part, the rows keyed "key~2", "key~3" ... the next ones. Each part but the
// last fills at least kPartFloor characters, so that a shorter value is known to have none,
// and neither starts nor ends with a blank, which the reads trim.
constexpr int kRowWidth = 255;
constexpr int kPartFloor = 128;

QString partKey(const QString &key, int n)
{
    return key.trimmed() + u'~' + QString::number(n);
}

// The parts of a value, or the value alone when it cannot be cut so (the row then refuses it).
QStringList partsOf(const QString &value)
{
    QStringList parts;
    qsizetype from = 0;
    while (value.size() - from > kRowWidth) {
        qsizetype cut = from + kRowWidth;
        const auto fits = [&value](qsizetype at) {
            return !value.at(at - 1).isSpace() && !value.at(at).isSpace() && !value.at(at).isLowSurrogate();
        };
        while (cut > from + kPartFloor && !fits(cut))
            --cut;
        if (!fits(cut)) return {value};
        parts.append(value.mid(from, cut - from));
        from = cut;
    }
    parts.append(value.mid(from));
    return parts;
}

QString storedPart(const QString &key)
{
    const db::QueryRows rows =
        db::select(QStringLiteral("SELECT SetLib FROM Setting WHERE SetCle = ? ORDER BY Set_Id"), {key});
    return rows.count() > 0 ? rows.value(0, QStringLiteral("SetLib")).toString().trimmed() : QString();
}

// The whole value whose first part a row holds.
QString joinedValue(const QString &key, const QString &first)
{
    QString value = first;
    if (first.size() < kPartFloor || key.trimmed().size() > 29) return value;
    for (int n = 2;; ++n) {
        const QString part = storedPart(partKey(key, n));
        if (part.isEmpty()) return value;
        value += part;
    }
}

// Replaces the further parts stored for the key (its row held `previous`) with those of
// `value`; returns the part its own row holds.
QString saveFurtherParts(const QString &key, const QString &previous, const QString &value)
{
    if (previous.size() >= kPartFloor) {
        for (int n = 2; !storedPart(partKey(key, n)).isEmpty(); ++n)
            SettingDelete(partKey(key, n));
    }
    const QStringList parts =
        value.size() > kRowWidth && key.trimmed().size() <= 29 ? partsOf(value) : QStringList{value};
    for (int n = 2; n <= parts.size(); ++n)
        SettingInsert(partKey(key, n), parts.at(n - 1));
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
             {key, value, db::currentStamp()});
}

void SettingDelete(const QString &key)
{
    ErrTable = QStringLiteral("Setting");
    db::exec(QStringLiteral("DELETE FROM Setting WHERE SetCle = ?"), {key});
}

SettingRow Setting;

} // namespace core
