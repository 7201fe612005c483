#pragma once
// The texts the entry window's handlers show: a key of the language file (with a default
// where the window gives one), a shared text loaded at start-up, and the line break of
// the messages.

#include "data/core/texts.h"

#include <QString>

namespace stock::entrytext {

inline QString res(const char *key, const char *defaultText = "")
{
    return core::ResString(QLatin1String(key), QString::fromUtf8(defaultText));
}

inline QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

extern const QString kCrLf;

} // namespace stock::entrytext
