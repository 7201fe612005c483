#pragma once
// Fixed-length text fields of the table records: the text is held left-aligned and
// padded with blanks to the width, and a longer text is cut at the width, by whole characters.

#include "data/core/text_helpers.h"

#include <QString>

namespace db {

template <int N> class Fixed
{
    static_assert(N > 0);

public:
    static constexpr int width = N;

    // A blank field shares one text of blanks until it is written.
    Fixed() : s_(blank()) {}
    Fixed(const QString &v) { assign(v); } // NOLINT: a field takes a text as a record field does
    Fixed(const char16_t *v) { assign(QString::fromUtf16(v)); }
    Fixed &operator=(const QString &v)
    {
        assign(v);
        return *this;
    }

    // The whole field, N characters.
    const QString &str() const { return s_; }
    QString trimmed() const { return s_.trimmed(); }
    bool isBlank() const { return s_.trimmed().isEmpty(); }
    void fill(QChar c) { s_.fill(c, N); }
    void clear() { s_ = blank(); }

    bool operator==(const Fixed &o) const { return s_ == o.s_; }

private:
    static const QString &blank()
    {
        static const QString b(N, u' ');
        return b;
    }
    void assign(const QString &v) { s_ = v.size() == N ? v : core::LeftWhole(v, N).leftJustified(N, u' '); }
    QString s_;
};

} // namespace db
