#include "ui/frame/numbers.h"

#include "data/core/text_helpers.h"
#include "ui/frame/window_geometry.h"

#include <limits>

namespace frame {

double leadingNumber(const QString &text)
{
    // Blanks, then a sign, digits with at most one decimal point among or before them, and an
    // exponent when digits follow its letter.
    const auto digit = [&](qsizetype i) {
        return i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9';
    };
    const auto digitsFrom = [&](qsizetype i) {
        while (digit(i))
            ++i;
        return i;
    };
    qsizetype begin = 0;
    while (begin < text.size() && core::isAsciiSpace(text.at(begin).unicode()))
        ++begin;
    qsizetype at = begin;
    if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-')) ++at;
    if (digit(at)) {
        at = digitsFrom(at);
        if (at < text.size() && text.at(at) == u'.') at = digitsFrom(at + 1);
    } else if (at < text.size() && text.at(at) == u'.' && digit(at + 1)) {
        at = digitsFrom(at + 1);
    } else {
        return 0.0;
    }
    if (at < text.size() && (text.at(at) == u'e' || text.at(at) == u'E')) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && (text.at(exponent) == u'+' || text.at(exponent) == u'-')) ++exponent;
        if (digit(exponent)) at = digitsFrom(exponent);
    }
    return text.mid(begin, at - begin).toDouble();
}

qint32 storedNumber(const QString &text)
{
    const double v = leadingNumber(text);
    if (v >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return roundEven(v);
}

} // namespace frame
