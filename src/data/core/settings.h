#pragma once
// Settings: rows of table Setting in Syst.Mda. Reads and writes go through one cached
// row set of the whole table; the direct operations bypass it. Values are stored as given,
// control characters included: they are what the program keeps, such as paths, not typed text.

#include "data/db/fixed_text.h"

#include <QString>

namespace core {

struct SettingRow
{
    db::Fixed<32> SetCle;
    db::Fixed<255> SetLib;
    qint32 Set_Id = 0;
    db::Fixed<16> SetMaj;
};

// The program-wide record: the last row read or written.
extern SettingRow Setting;
// True when the last SettingGet stored its default (a window's first opening).
inline bool SettingAdded = false;

// The stored value, trimmed; a missing key is stored with the default.
QString SettingGet(const QString &key, const QString &defaultText);
// Stores the value under the key (one row, added when missing); a value longer than a row
// holds, such as a deep path, is kept whole over further rows, which the reads join. All its
// rows are written in one transaction: the value saved before stays whole until the new one
// is whole.
void SettingSave(const QString &key, const QString &value);
// Reads without the cache and without storing; the default when missing or blank.
QString SettingGetDirect(const QString &key, const QString &defaultText);
// Adds a row whether or not the key exists.
void SettingInsert(const QString &key, const QString &value);
// Adds a row from the record's SetCle and SetLib through the cache.
void SettingAdd();
// Deletes every row of the key; the cache sees it only when re-read.
void SettingDelete(const QString &key);
// Opens the cache of the Setting table; a table that cannot be read throws an EndingFault.
void SettingOpen();
void SettingRead();
void SettingClose();
// Re-reads the cache (windows do after saving several settings).
void SettingRequery();

// "1" and "0" are the truth values of settings.
inline QString boolSetting(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace core
