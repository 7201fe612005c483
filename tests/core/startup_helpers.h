#pragma once
// Small helpers of the start-up window tests: settings rows and the installed language file.

#include "support/program_folder.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"

#include <QFile>
#include <QTest>

namespace startuptest {

// The first stored value of the key, as the table holds it.
inline QString setting(const QString &key)
{
    return db::scalar(QStringLiteral("SELECT SetLib FROM Setting WHERE SetCle = ? ORDER BY Set_Id"), {key})
        .toString();
}

// Stores the value as the only row of the key.
inline void storeSetting(const QString &key, const QString &value)
{
    core::SettingDelete(key);
    core::SettingInsert(key, value);
    core::SettingClose();
}

// Replaces a line of the installed French language file.
inline void setFrenchEntry(const QByteArray &line, const QByteArray &replacement)
{
    const QString path = core::AppDir + QStringLiteral("French.lang");
    QByteArray text = mirltest::readFile(path);
    text.replace(line, replacement);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace startuptest
