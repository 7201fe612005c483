#include "data/core/hidden_texts.h"

#include "data/core/base64.h"
#include "data/core/texts.h"

namespace core {

QString supportMailAddress()
{
    return QStringLiteral("mirl-support@example.org");
}

QString supportMailSubject()
{
    return QStringLiteral("Mirl error report");
}

namespace {

// The two pieces of the ownership notice around the year.
const char kNoticeStart[] = "A29085B8F1C0B2D7D5A4A0AB7AA2D1DBCAA5D0BE90BB8A81";
const char kNoticeEnd[] =
    "92998D9FD0AED302E6BDC0F1C1999381A2B1A8C9BCAAA9DED4DAB9A5D4A2926AA1F6C3C2D1E0C3B4ECB2A8B5"
    "D8F3EAFCD8C3C0888195B9C4";

} // namespace

QString ownershipNotice(int year)
{
    // A language file without the notice (an older one) gets the built-in wording.
    const QString builtIn =
        Decod_Hex(QLatin1String(kNoticeStart)) + QStringLiteral("%1") + Decod_Hex(QLatin1String(kNoticeEnd));
    return ResString(QStringLiteral("MMirl23640lab"), builtIn)
        .replace(QStringLiteral("%1"), QString::number(year));
}

QStringList supportContactPieces()
{
    return {QStringLiteral("Mirl"), QStringLiteral("Support"), QStringLiteral("mirl-support@example.org"),
            QStringLiteral("https://example.org/mirl")};
}

} // namespace core
