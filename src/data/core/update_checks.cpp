/*
 * Reads and compares the version numbers, stamps and language codes used in update checks. Version
 * parts pass from text through ValOf to a double and then through ToInt16 or ToInt32, which throw
 * instead of wrapping. Help stamps have a fixed width with the year first, so comparing them as
 * text gives their order in time. The functions work on answers already received and do not
 * contact the site themselves.
 */
#include "data/core/update_checks.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/core/start.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"

#include <QDateTime>
#include <QFileInfo>

#include <cmath>

namespace core {

QStringList LanguageCodeTable()
{
    return {QStringLiteral("French fr"),  QStringLiteral("Spanish sp"), QStringLiteral("English en"),
            QStringLiteral("German ge"),  QStringLiteral("Dutch du"),   QStringLiteral("Portuguese pt"),
            QStringLiteral("Italian it"), QStringLiteral("Catalan ca")};
}

QString LangCodeFromLines(const QStringList &lines, const QString &name, const QString &current)
{
    for (const QString &line : lines) {
        // Skipping empty parts lets several blanks stand between the name and its code.
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.size() >= 2 && words.at(0) == name) return words.at(1);
    }
    return current;
}

double ValOf(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isAsciiSpace(text.at(i).unicode()))
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
    bool digits = false;
    // isDigit accepts the digits of other scripts as well; the limit of 128 keeps to 0 to 9.
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        ++i;
        digits = true;
    }
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
            ++i;
            digits = true;
        }
    }
    if (!digits) return 0;
    // An exponent counts only when it has digits: "1.5e3x" reads as 1500, "12e" as 12.
    qsizetype end = i;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-')) ++j;
        const qsizetype expStart = j;
        while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128)
            ++j;
        if (j > expStart) end = j;
    }
    return text.mid(start, end - start).toDouble();
}

qint16 ToInt16(double value)
{
    const double r = std::nearbyint(value);
    // Tested after rounding: 32767.4 fits, while 32767.5 becomes 32768 and throws. Infinities and
    // values that are not a number throw too.
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        throw Error(errnum::Overflow, QStringLiteral("Overflow"));
    return qint16(r);
}

qint32 ToInt32(double value)
{
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        throw Error(errnum::Overflow, QStringLiteral("Overflow"));
    return qint32(r);
}

QString ParseRemoteVersion(const QString &answer)
{
    const qsizetype first = answer.indexOf(u'.');
    // In "8.5.12" the points are at 1 and 3, which gives the parts 8, 5 and 12. ValOf stops at a
    // line break, so the end of the answer needs no trimming.
    const qsizetype second = first < 0 ? -1 : answer.indexOf(u'.', first + 1);
    if (second < 0) throw Error(9, QStringLiteral("Subscript out of range"));
    const qint16 major = ToInt16(ValOf(answer.left(first)));
    const qint16 minor = ToInt16(ValOf(answer.mid(first + 1, second - first - 1)));
    const qint16 revision = ToInt16(ValOf(answer.mid(second + 1)));
    return MakeVersionText(major, minor, revision);
}

qint32 ProgramVersionNumber()
{
    const QString v = VersionText.trimmed();
    // The parts are cut at fixed places, so VersionText must keep its form of two, two and four
    // digits.
    return ToInt32(ValOf(v.left(2) + v.mid(3, 2) + v.right(4)));
}

std::optional<bool> TruthValue(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    // Any number other than 0 is true, so "-1" is true; an empty text is neither.
    if (ok) return d != 0;
    return std::nullopt;
}

QString FileStamp(const QString &path)
{
    const QFileInfo fi(path);
    // The stamp of zeros sorts before that of any real date, so a missing file counts as the
    // oldest.
    if (!fi.isFile()) return QString::fromLatin1(kNoStamp);
    return fi.lastModified().toString(QStringLiteral("yyyyMMdd HH:mm"));
}

QString HelpFilePathOfCode(const QString &code)
{
    // No separator is added, so AppDir has to end with one.
    return AppDir + QStringLiteral("mirl") + code + QStringLiteral(".html");
}

QString AnswerText(const QString &answer)
{
    qsizetype end = answer.size();
    while (end > 0 &&
           (answer.at(end - 1) == u'\n' || answer.at(end - 1) == u'\r' || answer.at(end - 1) == u' '))
        --end;
    return answer.left(end);
}

bool HelpStampNewer(QString remote, const QString &local, bool orEqual)
{
    remote = AnswerText(remote);
    // An answer such as an error page starts with no digit and so cannot pass for a newer stamp.
    // If there is no local file either, both stamps are equal and orEqual decides.
    if (remote.isEmpty() || !remote.at(0).isDigit()) remote = QString::fromLatin1(kNoStamp);
    return orEqual ? remote >= local : remote > local;
}

} // namespace core
