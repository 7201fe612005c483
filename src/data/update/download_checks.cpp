/*
 * Checks downloaded bytes for the expected kind of text, finds the name of the installed file and
 * swaps the new one in. The checks look at the content alone, and PutFileInPlace does not call
 * them, so the caller must run them first.
 */
#include "data/update/download_checks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace update {

bool LooksLikeLanguageFile(const QByteArray &data)
{
    // A zero byte points to binary data; it also rules out UTF-16 text.
    if (data.isEmpty() || data.contains('\0')) return false;
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray &raw : lines) {
        QByteArray line = raw.trimmed();
        // Trimming has already taken the '\r' of Windows line ends; the byte order mark would
        // otherwise hide a section on the first line.
        if (line.startsWith("\xEF\xBB\xBF")) line = line.mid(3);
        if (line.compare("[Lang]", Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool LooksLikeHelpFile(const QByteArray &data)
{
    if (data.isEmpty() || data.contains('\0')) return false;
    // Only the first 2048 bytes are searched, so the tag must come early.
    const QByteArray head = data.left(2048).toLower();
    return head.contains("<html") || head.contains("<!doctype html");
}

QString LanguageFileName(const QString &folder, const QString &name)
{
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString &f : files) {
        // Returns the name as it is on disk: with "French.lang" present, "french.lang" gives
        // "French.lang", so a case-sensitive system gets no second file.
        if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
    }
    QString capitalised = name;
    if (!capitalised.isEmpty()) capitalised[0] = capitalised.at(0).toUpper();
    return capitalised;
}

bool PutFileInPlace(const QByteArray &data, const QString &stagingFolder, const QString &destination,
                    QString *error)
{
    if (!QDir().mkpath(stagingFolder)) {
        *error = QStringLiteral("cannot make %1").arg(stagingFolder);
        return false;
    }
    const QString staged = QDir(stagingFolder).filePath(QFileInfo(destination).fileName());
    // Clears a copy left by an interrupted run.
    QFile::remove(staged);
    QFile stage(staged);
    if (!stage.open(QIODevice::WriteOnly) || stage.write(data) != data.size() || !stage.flush()) {
        *error = stage.errorString();
        stage.close();
        QFile::remove(staged);
        return false;
    }
    stage.close();
    // The staged copy is complete; the file in place is replaced in one step.
    if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(destination).constData()) == 0)
        return true;
    // A rename fails between two file systems, for instance. QSaveFile then writes a temporary
    // file beside the destination and renames it on commit.
    QSaveFile out(destination);
    // Without the fallback, a folder that refuses the temporary file causes a failure instead of a
    // direct overwrite that could stop halfway.
    out.setDirectWriteFallback(false);
    const bool ok = out.open(QIODevice::WriteOnly) && out.write(data) == data.size() && out.commit();
    if (!ok) *error = out.errorString();
    QFile::remove(staged);
    return ok;
}

} // namespace update
