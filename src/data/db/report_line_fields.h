#pragma once
// How the report queries write a label into a report line's field: cut or padded to the
// field's width, apostrophes given back, and country, region and appellation softened
// when written all in capitals.

#include "data/core/text_helpers.h"
#include "data/db/fixed_text.h"
#include "data/db/table_state.h"

#include <QString>

#include <algorithm>

namespace db {

// The text as the field holds it, cut by whole characters or padded with blanks to its
// width, made in one piece; with `unescape`, "#" turned back into apostrophes.
template <int N> void putField(Fixed<N> &field, const QString &text, bool unescape)
{
    QString out(N, u' ');
    QChar *to = out.data();
    qsizetype n = std::min<qsizetype>(text.size(), N);
    // A character of two units across the width goes whole.
    if (n < text.size() && text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate()) --n;
    std::copy_n(text.constData(), n, to);
    if (unescape) std::replace(to, to + n, QChar(u'#'), QChar(u'\''));
    field = out;
}

// A country, region or appellation: apostrophes turned back, trimmed, and softened when
// it is written all in capitals (core::ProperCaseUpper). Plain ASCII text, the usual
// case, is done in the field's own text in one pass.
template <int N> void putSoftened(Fixed<N> &field, QString text)
{
    const QChar *from = text.constData();
    bool lower = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = from[i].unicode();
        if (c >= 128) {
            UnescapeApos(text);
            core::ProperCaseUpper(text);
            field = text;
            return;
        }
        lower = lower || (c >= u'a' && c <= u'z');
    }
    qsizetype begin = 0, end = text.size();
    while (begin < end && core::isAsciiSpace(from[begin].unicode()))
        ++begin;
    while (end > begin && core::isAsciiSpace(from[end - 1].unicode()))
        --end;
    QString out(N, u' ');
    QChar *to = out.data();
    const qsizetype n = std::min<qsizetype>(end - begin, N);
    // Words are parted by blanks; each keeps its first letter and lowers the others.
    bool wordStart = true;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = from[begin + i].unicode();
        if (c == u'#')
            c = u'\'';
        else if (!lower && !wordStart && c >= u'A' && c <= u'Z')
            c = char16_t(c + (u'a' - u'A'));
        wordStart = c == u' ';
        to[i] = QChar(c);
    }
    field = out;
}

} // namespace db
