/*
 * Converts recipe text both ways between RTF bytes and a QTextDocument, and loads bytes that are
 * not RTF as plain text. The writer walks the document's blocks and fragments, gathering fonts and
 * colours as it meets them, then puts those tables in front of the finished body. The reader goes
 * through the bytes once with a stack of group states, buffering text until a format, paragraph or
 * group changes and then inserting it through one cursor. Pictures keep their encoded PNG or JPEG
 * bytes on the image format, so that a recipe read and written again need not re-encode them.
 */
#include "ui/pairing/rtf_codec.h"

#include "data/core/code_page.h"
#include "data/core/text_helpers.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include <iconv.h>

#include <cerrno>
#include <map>
#include <vector>

namespace pairing {

namespace {

// Twips per pixel of the document (96 dots to the inch).
constexpr double kTwipsPerPixel = 15.0;
// A picture larger than this (in pixels, either side) is not decoded.
constexpr int kMaxPictureSide = 8192;
// That is 33,554,432 decoded bytes for one picture. Hex digits past the limit are dropped one by
// one, while a \bin run that would pass it is dropped whole.
constexpr qsizetype kMaxPictureBytes = qsizetype(32) * 1024 * 1024;
// The characters of a font's name that are read; the writer writes no more, so that what it
// writes comes back whole.
constexpr qsizetype kFontNameChars = 256;

// ---- characters in code pages ------------------------------------------------------------

// Text in a Windows code page; Windows-1252 for a page the system cannot convert.
QString decodePage(const QByteArray &bytes, int codePage)
{
    if (bytes.isEmpty()) return {};
    if (codePage == 1252 || codePage <= 0) return core::fromWindows1252(bytes);
    if (codePage == 65001) return QString::fromUtf8(bytes);
    // iconv knows the Windows pages as "CP" and the number, for example CP1251, but the Macintosh
    // page by a name, so 10000 needs a case of its own.
    const QByteArray name = codePage == 10000 ? QByteArray("MACINTOSH") : "CP" + QByteArray::number(codePage);
    iconv_t cd = iconv_open("UTF-16LE", name.constData());
    if (cd == reinterpret_cast<iconv_t>(-1)) return core::fromWindows1252(bytes);
    QByteArray in = bytes;
    // Four bytes of output for a byte of input, and eight to spare: ten bytes get a buffer of 48.
    // A UTF-16 unit takes two, so the ratio leaves room for the replacement characters as well.
    QByteArray out(bytes.size() * 4 + 8, '\0');
    char *inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char *outPtr = out.data();
    size_t outLeft = size_t(out.size());
    // iconv stops at a sequence it cannot convert, with the pointers moved past all that went
    // before. The loop then steps over one byte and calls it again for the rest; a call that
    // succeeds has taken the whole input and ends the loop.
    while (inLeft > 0) {
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1)) break;
        if (errno == E2BIG) break;
        // A byte the page does not hold: a replacement character, and on.
        ++inPtr;
        --inLeft;
        if (outLeft < 2) break;
        *outPtr++ = char(0xFD);
        *outPtr++ = char(0xFF);
        // The two bytes just written are U+FFFD in little-endian order, matching the UTF-16LE that
        // iconv writes, so the space left has to shrink by hand.
        outLeft -= 2;
    }
    iconv_close(cd);
    // The bytes written, halved, are the number of UTF-16 units: with a buffer of 48 and 28 bytes
    // left, 20 were written and the string has 10 characters.
    const qsizetype n = (out.size() - qsizetype(outLeft)) / 2;
    return QString(reinterpret_cast<const QChar *>(out.constData()), n);
}

// The code page of a font's character set.
int codePageOfCharset(int charset)
{
    // Zero, the answer for any charset not listed, means that the font sets no page of its own;
    // pageOf() and flushFontBytes() then take the document's default page. With \fcharset204 the
    // page is 1251, so that the byte C0 reads as a Cyrillic letter.
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    default:
        return 0;
    }
}

// ---- writer --------------------------------------------------------------------------------

double effectiveSize(const QTextCharFormat &fmt, const QFont &base)
{
    // A font whose size was set in pixels reports a point size of -1, so the result is checked
    // once more and falls back to 10 points. Without that a negative \fs could be written.
    const double size = fmt.hasProperty(QTextFormat::FontPointSize) ? fmt.fontPointSize() : base.pointSizeF();
    return size > 0 ? size : 10.0;
}

QString effectiveFamily(const QTextCharFormat &fmt, const QFont &base)
{
    const QStringList families = fmt.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
    return base.family();
}

// A byte as RTF writes it: \'hh.
QByteArray byteEscape(unsigned char b)
{
    // Padded to two digits because the reader takes exactly two after the quote: the byte 0A must
    // come out as \'0a, not as \'a.
    return "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
}

// Text as RTF: the special characters escaped, every other character in ASCII. A font's
// name ends at a ';' and loses the blanks at its ends when read, so that there those, and
// the control characters, are written as their bytes.
QByteArray escaped(const QString &text, bool fontName = false)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool atEnd = i == 0 || i == text.size() - 1;
        if (fontName && (c < 0x20 || c == u';' || (c == u' ' && atEnd))) {
            out += byteEscape(static_cast<unsigned char>(c));
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            // The blank ends the control word and is swallowed by the reader. Without it a letter
            // that follows would join the word, and "\tabx" would be read as one unknown word.
            out += "\\tab ";
        } else if (c == 0x2028 || c == u'\n') {
            out += "\\line ";
        } else if (c == 0x00A0) {
            out += "\\~";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if (c < 0x20) {
            out += byteEscape(static_cast<unsigned char>(c));
        } else if (c == 0xFFFC) {
            // A stray object mark carries nothing to keep.
        } else {
            // The character itself, then what a reader of code pages shows instead.
            out += "\\u" + QByteArray::number(c > 0x7FFF ? int(c) - 0x10000 : int(c));
            const unsigned char b = core::toWindows1252(c);
            if (b)
                out += byteEscape(b);
            else
                out += '?';
        }
    }
    return out;
}

// Serves one document for one run: the font and colour lists grow while the body is written, and
// the numbers in the body are positions in those lists. The document is held by reference and must
// outlive the writer.
class Writer
{
public:
    explicit Writer(const QTextDocument &doc) : doc_(doc), base_(doc.defaultFont()) {}

    QByteArray run()
    {
        // The default family is registered before anything else so that it gets number 0, the font
        // that \deff0 names.
        fontIndex(base_.family());
        // The body is built first though it comes last in the file: writing the blocks is what
        // fills the font and colour lists, and the tables made from them must stand before the
        // text that refers to them.
        QByteArray body;
        for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next())
            writeBlock(block, body);
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + escaped(fonts_[i], true) + ";}";
        // The lone ';' is entry 0, a colour without components, which stands for the automatic
        // text colour. The document's own colours therefore start at 1.
        out += "}\r\n{\\colortbl ;";
        for (const QColor &c : colours_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                   "\\blue" + QByteArray::number(c.blue()) + ";";
        out += "}\r\n\\viewkind4\\uc1\r\n";
        out += body;
        out += "}\r\n";
        return out;
    }

private:
    int fontIndex(QString family)
    {
        // The name is cut before the search, so that the list holds the names just as they are
        // written. Two names that differ only after the 256th character share one entry.
        family = core::LeftWhole(family, kFontNameChars);
        const int i = fonts_.indexOf(family);
        if (i >= 0) return i;
        fonts_.append(family);
        return fonts_.size() - 1;
    }
    int colourIndex(const QColor &colour)
    {
        // Going through rgb() drops the alpha and brings the colour to plain RGB, so that colours
        // that would be written alike are found as equal and get one entry.
        const QColor rgb = QColor(colour.rgb());
        const int i = colours_.indexOf(rgb);
        // Numbers start at 1 because entry 0 is the automatic colour. The first colour added makes
        // the list one long, so the size returned below is already its number.
        if (i >= 0) return i + 1;
        colours_.append(rgb);
        return colours_.size();
    }

    void writeBlock(const QTextBlock &block, QByteArray &out)
    {
        const QTextBlockFormat bf = block.blockFormat();
        // Paragraph properties in RTF carry over from one paragraph to the next. \pard clears
        // them, so the words after it need to state just this paragraph's own alignment and
        // indent.
        out += "\\pard";
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            out += "\\qc";
        else if (a & (Qt::AlignRight | Qt::AlignTrailing))
            out += "\\qr";
        else if (a & Qt::AlignJustify)
            out += "\\qj";
        else
            out += "\\ql";
        // Qt's margin is in pixels and \li in twips: a margin of 48 pixels becomes \li720, and
        // reading divides by the same 15.
        const int indent = qRound(bf.leftMargin() * kTwipsPerPixel);
        if (indent != 0) out += "\\li" + QByteArray::number(indent);
        // The empty paragraph keeps the format typed text would take there.
        out += charFormat(block.charFormat());
        out += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat fmt = fragment.charFormat();
            if (fmt.isImageFormat()) {
                // Neighbouring images with equal formats share one fragment that has an object
                // character for each, so the fragment's length is the number of pictures to write.
                for (int n = 0; n < fragment.length(); ++n)
                    writePicture(fmt.toImageFormat(), out);
                continue;
            }
            // The braces confine the fragment's format: at the closing one a reader returns to the
            // paragraph's format written before it. The blank separates the last control word from
            // the text.
            out += '{' + charFormat(fmt) + ' ' + escaped(fragment.text()) + '}';
        }
        out += "\\par\r\n";
    }

    QByteArray charFormat(const QTextCharFormat &fmt)
    {
        // Both the on and the off forms are written, since a fragment's group inherits the
        // paragraph's character format. In a bold paragraph, plain text has to say \b0 to stop
        // being bold.
        QByteArray out = "\\f" + QByteArray::number(fontIndex(effectiveFamily(fmt, base_)));
        // RTF counts sizes in half points, so 10.5 points is written as \fs21; finer fractions are
        // rounded to the nearest half point.
        out += "\\fs" + QByteArray::number(qRound(effectiveSize(fmt, base_) * 2));
        out += fmt.fontWeight() >= QFont::DemiBold ? "\\b" : "\\b0";
        out += fmt.fontItalic() ? "\\i" : "\\i0";
        out += fmt.fontUnderline() ? "\\ul" : "\\ulnone";
        out += fmt.fontStrikeOut() ? "\\strike" : "\\strike0";
        const bool coloured =
            fmt.hasProperty(QTextFormat::ForegroundBrush) && fmt.foreground().style() != Qt::NoBrush;
        out += "\\cf" + QByteArray::number(coloured ? colourIndex(fmt.foreground().color()) : 0);
        return out;
    }

    void writePicture(const QTextImageFormat &fmt, QByteArray &out)
    {
        // The resource may be held as a pixmap, an image or encoded bytes. The first two give an
        // image here; the bytes leave it null and are decoded further down.
        const QVariant res = doc_.resource(QTextDocument::ImageResource, QUrl(fmt.name()));
        QImage image =
            res.typeId() == QMetaType::QPixmap ? res.value<QPixmap>().toImage() : res.value<QImage>();
        QByteArray bytes;
        QByteArray kind = "\\pngblip";
        const QVariant kept = fmt.property(kPictureBytes);
        // The bytes the reader kept on the format come before the resource, which holds just the
        // decoded image. A JPEG read from a file is thus written back as it came, with no further
        // loss.
        const QVariant given = kept.isValid() ? kept : res;
        if (given.typeId() == QMetaType::QByteArray) {
            bytes = given.toByteArray();
            if (image.isNull()) image.loadFromData(bytes);
            // The kind is judged by the signature at the start of the data. Bytes that are neither
            // JPEG nor PNG are cleared, which sends the picture to the PNG encoding below.
            if (bytes.startsWith("\xFF\xD8"))
                kind = "\\jpegblip";
            else if (!bytes.startsWith("\x89PNG"))
                bytes.clear();
        }
        // Without a decoded image there is no size to write, so the picture is left out of the
        // file altogether.
        if (image.isNull()) return;
        if (bytes.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            kind = "\\pngblip";
        }
        // The size shown may differ from the image's own. \picw and \pich give the image's pixels,
        // \picwgoal and \pichgoal the size shown in twips: 100 pixels wide is a goal of 1500.
        const double w = fmt.width() > 0 ? fmt.width() : image.width();
        const double h = fmt.height() > 0 ? fmt.height() : image.height();
        out += "{\\pict" + kind + "\\picw" + QByteArray::number(image.width()) + "\\pich" +
               QByteArray::number(image.height()) + "\\picwgoal" +
               QByteArray::number(qRound(w * kTwipsPerPixel)) + "\\pichgoal" +
               QByteArray::number(qRound(h * kTwipsPerPixel)) + "\r\n";
        const QByteArray hex = bytes.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            out += hex.mid(i, 128) + "\r\n";
        out += '}';
    }

    const QTextDocument &doc_;
    QFont base_;
    QStringList fonts_;
    QList<QColor> colours_;
};

// ---- reader --------------------------------------------------------------------------------

enum class Dest {
    Text,
    // A nested group starts with a copy of its parent's state, so what lies inside a skipped group
    // is skipped too, unless a group there opens a table or picture of its own.
    Skip,
    FontTable,
    ColourTable,
    Picture,
};

struct CharState
{
    // -1 stands for the document's default font. It is resolved when the font is looked up, so a
    // \deff read later still counts.
    int font = -1;
    // 24 half points are 12 points, the size RTF takes where no \fs is given and after \plain.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0;
    bool operator==(const CharState &) const = default;
};

struct ParaState
{
    Qt::Alignment align = Qt::AlignLeft;
    int leftIndent = 0;
};

struct PictureState
{
    QByteArray kind; // "png", "jpeg", "dib", "wmf", "other"
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QByteArray data;
    // The first hex digit of a byte while its second is awaited, -1 when none is. It lives with
    // the picture, so a line break between the two digits does no harm.
    int pendingNibble = -1;
};

struct State
{
    Dest dest = Dest::Text;
    CharState ch;
    ParaState para;
    int uc = 1;
    int pictureSlot = -1; // index into the reader's pictures while in a picture group
};

struct Font
{
    QString name;
    int codePage = 0;
};

// Groups whose content is no text of the document.
bool skippedDestination(const QByteArray &word)
{
    static const char *const words[] = {
        "stylesheet", "info",       "listtable", "listoverridetable", "revtbl",        "rsidtbl",
        "generator",  "header",     "headerl",   "headerr",           "headerf",       "footer",
        "footerl",    "footerr",    "footerf",   "footnote",          "annotation",    "objdata",
        "objclass",   "objname",    "xmlnstbl",  "fldinst",           "template",      "docvar",
        "userprops",  "nonshppict", "themedata", "datastore",         "latentstyles",  "colorschememapping",
        "pgdsctbl",   "filetbl",    "author",    "operator",          "title",         "subject",
        "keywords",   "comment",    "doccomm",   "company",           "bkmkstart",     "bkmkend",
        "atnid",      "atnauthor",  "private",   "shpinst",           "txe",           "xe",
        "tc",         "pnseclvl",   "pn",        "mmathPr",           "wgrffmtfilter", "fchars",
        "lchars"};
    for (const char *w : words) {
        if (word == w) return true;
    }
    return false;
}

// Text passes through two buffers on its way to the document: raw bytes of one code page, then
// decoded characters. The rule to keep is that flush() runs before the character format or the
// group changes, because it inserts the buffered text in the format of the state then on top of
// the stack. An instance is meant for a single run.
class Reader
{
public:
    Reader(const QByteArray &rtf, QTextDocument &doc) : in_(rtf.left(kMaxRtfBytes)), doc_(doc), cursor_(&doc)
    {}

    void run()
    {
        // One step of the document's undo history, whatever the file holds.
        cursor_ = QTextCursor(&doc_);
        cursor_.beginEditBlock();
        cursor_.select(QTextCursor::Document);
        cursor_.removeSelectedText();
        cursor_.setBlockFormat(QTextBlockFormat());
        cursor_.setBlockCharFormat(QTextCharFormat());
        const qsizetype n = in_.size();
        qsizetype pos = 0;
        bool started = false;
        while (pos < n) {
            const char c = in_[pos];
            if (c == '{') {
                ++pos;
                // The buffered text belongs to the outer group and has to go in before the stack
                // changes. Before the first brace nothing is buffered, so the call does nothing
                // then.
                flush();
                if (!started) {
                    started = true;
                    stack_.push_back(State{});
                    continue;
                }
                skipAfterUnicode_ = 0;
                // Groups beyond the depth limit are counted but not pushed; they work on the
                // deepest state there is. The closing braces use up this count first, so the outer
                // groups still match their own braces.
                if (int(stack_.size()) >= kMaxRtfDepth) {
                    ++overflow_;
                } else {
                    stack_.push_back(stack_.back());
                    groupStart_ = true;
                }
                continue;
            }
            if (!started) {
                // Whatever precedes the first group is no part of the document.
                ++pos;
                continue;
            }
            if (c == '}') {
                ++pos;
                // The text read so far was written in the closing group's format and must be
                // inserted before that state is popped.
                flush();
                skipAfterUnicode_ = 0;
                if (overflow_ > 0) {
                    --overflow_;
                    continue;
                }
                endGroup();
                if (stack_.empty()) break; // bytes after the last brace are no part of it
                continue;
            }
            if (c == '\\') {
                pos = controlWord(pos + 1);
                continue;
            }
            // Line ends in the file merely lay out the source and are no text. A break in the text
            // comes from a control word, or from a backslash right before the line end.
            if (c == '\r' || c == '\n') {
                ++pos;
                continue;
            }
            groupStart_ = false;
            if (skipAfterUnicode_ > 0) {
                --skipAfterUnicode_;
                ++pos;
                continue;
            }
            textByte(static_cast<unsigned char>(c), false);
            ++pos;
        }
        // Input that stops before its last brace still gives up its buffered text, and the groups
        // left open are closed in the usual way, so a picture cut short is still put in.
        flush();
        while (!stack_.empty())
            endGroup();
        // A closing paragraph mark ends the last paragraph; it opens no empty one after it.
        if (endsWithPar_ && doc_.blockCount() > 1) {
            // A block's length counts its own end mark, so 1 means an empty block. For the text
            // "a\par" the cursor stands in an empty second block, and deleting the mark before it
            // leaves the one paragraph "a".
            cursor_.movePosition(QTextCursor::End);
            if (cursor_.block().length() <= 1) cursor_.deletePreviousChar();
        }
        cursor_.endEditBlock();
    }

private:
    State &state() { return stack_.back(); }

    void endGroup()
    {
        if (stack_.empty()) return;
        const State ending = stack_.back();
        stack_.pop_back();
        // Groups nested in a picture inherit its slot. The picture goes in when the state beneath
        // no longer has that slot, so it is inserted once, at its outermost brace.
        if (ending.dest == Dest::Picture && ending.pictureSlot >= 0 &&
            (stack_.empty() || stack_.back().pictureSlot != ending.pictureSlot))
            insertPicture(pictures_[ending.pictureSlot]);
        // A font entry without its closing semicolon.
        if (ending.dest == Dest::FontTable) endFontName();
    }

    // Reads the control word or symbol after a backslash; returns the position after it.
    qsizetype controlWord(qsizetype pos)
    {
        const qsizetype n = in_.size();
        if (pos >= n) return pos;
        const char c = in_[pos];
        if (!isAsciiLetter(c)) {
            if (c == '*') {
                // Keeps the group's start: the word after it names the destination.
                if (groupStart_) starGroup_ = true;
                return pos + 1;
            }
            groupStart_ = false;
            if (c == '\'') {
                const int hi = pos + 1 < n ? hexValue(in_[pos + 1]) : -1;
                const int lo = pos + 2 < n ? hexValue(in_[pos + 2]) : -1;
                // With no two hex digits after the quote, just the \' is dropped and what follows
                // is read as ordinary text.
                if (hi < 0 || lo < 0) return pos + 1;
                if (skipAfterUnicode_ > 0)
                    --skipAfterUnicode_;
                else
                    textByte(static_cast<unsigned char>(hi * 16 + lo), true);
                return pos + 3;
            }
            if (skipAfterUnicode_ > 0) {
                --skipAfterUnicode_;
                return pos + 1;
            }
            switch (c) {
            case '\\':
            case '{':
            case '}':
                textByte(static_cast<unsigned char>(c), true);
                break;
            case '~':
                textChar(QChar(0x00A0));
                break;
            case '_':
                textChar(QChar(0x2011));
                break;
            case '-':
                break; // an optional hyphen shows nowhere
            case '\r':
            case '\n':
                paragraph();
                break;
            case '\t':
                textChar(u'\t');
                break;
            default:
                break;
            }
            return pos + 1;
        }
        qsizetype end = pos;
        while (end < n && isAsciiLetter(in_[end]) && end - pos < 32)
            ++end;
        const QByteArray word = in_.mid(pos, end - pos);
        while (end < n && isAsciiLetter(in_[end]))
            ++end; // the rest of an overlong word
        bool hasParam = false;
        qint64 param = 0;
        bool negative = false;
        // A '-' belongs to the number just when a digit follows it. In "\par-" the hyphen is left
        // to be read as text.
        if (end < n && in_[end] == '-' && end + 1 < n && isDigit(in_[end + 1])) {
            negative = true;
            ++end;
        }
        int digits = 0;
        while (end < n && isDigit(in_[end])) {
            // Ten digits fit well into 64 bits, and further ones are consumed without being
            // counted. A parameter of 99999999999 is gathered as 9999999999 and then brought down
            // to 2147483647, so it fits an int.
            if (digits < 10) param = param * 10 + (in_[end] - '0');
            ++digits;
            ++end;
            hasParam = true;
        }
        // A single blank is the end of the control word and no text; a second one would be read as
        // text.
        if (end < n && in_[end] == ' ') ++end;
        param = qBound(qint64(-2147483647), negative ? -param : param, qint64(2147483647));
        // Both flags are taken and cleared here, so that a word can name a destination just when
        // it comes first in its group, or right after \*.
        const bool atStart = groupStart_;
        const bool star = starGroup_;
        groupStart_ = false;
        starGroup_ = false;
        if (word == "bin") {
            // Raw bytes follow: into the picture being read, or skipped.
            const qsizetype count = qBound(qint64(0), param, qint64(n - end));
            if (state().dest == Dest::Picture && state().pictureSlot >= 0)
                appendPictureBytes(in_.mid(end, count));
            // The raw bytes may contain braces and backslashes and must be jumped over unread. The
            // count is held between zero and what is left of the input, so the position returned
            // stays within it.
            return end + count;
        }
        if (skipAfterUnicode_ > 0 && word != "u") {
            --skipAfterUnicode_;
            return end;
        }
        apply(word, hasParam, int(param), atStart, star);
        return end;
    }

    void apply(const QByteArray &w, bool hasParam, int p, bool atStart, bool star)
    {
        // The tests below run in order: words that open a destination, then words with a meaning
        // inside a special destination, then those for the document's text. The reference points
        // into the stack, so nothing called while it is in use may push or pop.
        State &s = state();
        // Destinations.
        if (atStart) {
            if (w == "fonttbl") {
                flush();
                s.dest = Dest::FontTable;
                return;
            }
            if (w == "colortbl") {
                flush();
                s.dest = Dest::ColourTable;
                // -1 marks a component that was not given. An entry with none of the three is the
                // automatic colour, which is not the same as black.
                colourRed_ = colourGreen_ = colourBlue_ = -1;
                return;
            }
            if (w == "pict") {
                flush();
                s.dest = Dest::Picture;
                pictures_.push_back(PictureState{});
                // The state keeps an index, not a pointer, because the list may move in memory
                // when another picture is added.
                s.pictureSlot = int(pictures_.size()) - 1;
                return;
            }
            // These groups are read through, even with \* before them, and this test must come
            // ahead of the one for starred groups. \shppict holds a picture's better form and is
            // kept, while \nonshppict, its copy for older readers, is skipped; so the picture
            // shows once.
            if (w == "fldrslt" || w == "result" || w == "shppict" || w == "shprslt" || w == "field" ||
                w == "object" || w == "shp" || w == "listtext" || w == "pntext") {
                return;
            }
            // The star marks a destination that a reader may ignore if it does not know it, so
            // that any such group not handled above is passed over.
            if (star || skippedDestination(w)) {
                flush();
                s.dest = Dest::Skip;
                return;
            }
        }
        if (s.dest == Dest::Skip) return;
        if (s.dest == Dest::FontTable) {
            // A font's name holds the characters its writer escaped.
            if (w == "u") return unicodeChar(p);
            if (const QChar c = wordCharacter(w); !c.isNull()) return textChar(c);
            fontTableWord(w, p);
            return;
        }
        if (s.dest == Dest::ColourTable) {
            if (w == "red") colourRed_ = qBound(0, p, 255);
            if (w == "green") colourGreen_ = qBound(0, p, 255);
            if (w == "blue") colourBlue_ = qBound(0, p, 255);
            return;
        }
        if (s.dest == Dest::Picture) {
            pictureWord(w, p);
            return;
        }
        // Document-wide.
        if (w == "ansicpg") {
            if (p > 0) defaultPage_ = p;
            return;
        }
        if (w == "ansi") return;
        if (w == "mac") {
            defaultPage_ = 10000;
            return;
        }
        if (w == "pc") {
            defaultPage_ = 437;
            return;
        }
        if (w == "pca") {
            defaultPage_ = 850;
            return;
        }
        if (w == "deff") {
            defaultFont_ = p;
            return;
        }
        if (w == "uc") {
            s.uc = qBound(0, p, 16);
            return;
        }
        if (w == "u") return unicodeChar(p);
        // Character format.
        const bool on = !hasParam || p != 0;
        // Text buffered so far goes in before the value changes, so that it keeps its old format.
        // When the value is already the same nothing is flushed, and repeated words such as \b\b
        // do not split the run.
        const auto set = [this](auto &member, auto value) {
            if (member == value) return;
            flush();
            member = value;
        };
        if (w == "plain") {
            set(s.ch, CharState{});
            return;
        }
        if (w == "b") return set(s.ch.bold, on);
        if (w == "i") return set(s.ch.italic, on);
        if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" ||
            w == "ulwave" || w == "uldashd" || w == "uldashdd" || w == "ulhwave")
            return set(s.ch.underline, on);
        if (w == "ulnone") return set(s.ch.underline, false);
        if (w == "strike" || w == "striked") return set(s.ch.strike, on);
        if (w == "f") return set(s.ch.font, p);
        if (w == "fs") {
            // The bounds are 1 and 1638 points. A size of zero or less is ignored and the one in
            // force stays.
            if (p > 0) set(s.ch.halfPoints, qBound(2, p, 3276));
            return;
        }
        if (w == "cf") return set(s.ch.colour, p);
        // Paragraph format.
        if (w == "pard") {
            // No flush is needed, because a paragraph's format covers its whole block. The new
            // state reaches the document with the next text or paragraph mark.
            s.para = ParaState{};
            return;
        }
        if (w == "ql") return setAlign(Qt::AlignLeft);
        if (w == "qc") return setAlign(Qt::AlignHCenter);
        if (w == "qr") return setAlign(Qt::AlignRight);
        if (w == "qj") return setAlign(Qt::AlignJustify);
        if (w == "li") {
            s.para.leftIndent = qBound(-31680, p, 31680);
            return;
        }
        // Text.
        if (w == "par" || w == "sect" || w == "page" || w == "row") return paragraph();
        if (const QChar c = wordCharacter(w); !c.isNull()) return textChar(c);
        // Any other word is one this reader has no use for.
    }

    // The character a control word stands for; none for a word that stands for none.
    static QChar wordCharacter(const QByteArray &w)
    {
        if (w == "line") return QChar(0x2028);
        // A table comes out as lines of text: \cell gives a tab here, and \row ends the paragraph
        // in apply().
        if (w == "tab" || w == "cell") return u'\t';
        if (w == "emdash") return QChar(0x2014);
        if (w == "endash") return QChar(0x2013);
        if (w == "bullet") return QChar(0x2022);
        if (w == "lquote") return QChar(0x2018);
        if (w == "rquote") return QChar(0x2019);
        if (w == "ldblquote") return QChar(0x201C);
        if (w == "rdblquote") return QChar(0x201D);
        if (w == "emspace" || w == "enspace" || w == "qmspace") return u' ';
        return {};
    }

    // \uN: the character, then as many bytes skipped as \uc says stand for it.
    void unicodeChar(int p)
    {
        skipAfterUnicode_ = 0;
        // RTF writes the number as signed 16 bits: -3913 plus 65536 is 61623, the character F0B7.
        // Numbers still outside 16 bits become a replacement character.
        int code = p < 0 ? p + 0x10000 : p;
        if (code < 0 || code > 0xFFFF) code = 0xFFFD;
        textChar(QChar(char16_t(code)));
        skipAfterUnicode_ = state().uc;
    }

    void setAlign(Qt::Alignment a)
    {
        state().para.align = a;
        applyBlockFormat();
    }

    void fontTableWord(const QByteArray &w, int p)
    {
        if (w == "f") {
            currentFont_ = p;
            clearFontName();
            // The bare lookup creates the entry, even if no name follows. A font without a name is
            // later shown in the document's default family.
            fonts_[p];
        } else if (w == "fcharset") {
            fonts_[currentFont_].codePage = codePageOfCharset(p);
        } else if (w == "cpg") {
            fonts_[currentFont_].codePage = p;
        }
    }

    void pictureWord(const QByteArray &w, int p)
    {
        PictureState &pic = pictures_[state().pictureSlot];
        if (w == "pngblip")
            pic.kind = "png";
        else if (w == "jpegblip")
            pic.kind = "jpeg";
        else if (w == "dibitmap")
            pic.kind = "dib";
        else if (w == "wmetafile" || w == "emfblip" || w == "macpict" || w == "wbitmap" || w == "pmmetafile")
            pic.kind = "other";
        else if (w == "picw")
            pic.picw = p;
        else if (w == "pich")
            pic.pich = p;
        else if (w == "picwgoal")
            pic.goalw = p;
        else if (w == "pichgoal")
            pic.goalh = p;
        else if (w == "picscalex")
            pic.scalex = p;
        else if (w == "picscaley")
            pic.scaley = p;
    }

    void appendPictureBytes(const QByteArray &bytes)
    {
        PictureState &pic = pictures_[state().pictureSlot];
        if (pic.data.size() + bytes.size() <= kMaxPictureBytes) pic.data += bytes;
    }

    // A byte of text in the document's or the font's code page; escaped when it was written
    // as \'hh or after a backslash.
    void textByte(unsigned char b, bool escapedByte)
    {
        groupStart_ = false;
        State &s = state();
        switch (s.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            fontByte(b, escapedByte);
            return;
        case Dest::ColourTable:
            // An entry is stored at its semicolon even when it has no colour, since \cf counts by
            // position. In ";\red255;" entry 0 is invalid, hence automatic, and entry 1 is red,
            // with the missing components taken as 0.
            if (b == ';') {
                colours_.push_back(
                    colourRed_ < 0 && colourGreen_ < 0 && colourBlue_ < 0
                        ? QColor()
                        : QColor(qMax(colourRed_, 0), qMax(colourGreen_, 0), qMax(colourBlue_, 0)));
                colourRed_ = colourGreen_ = colourBlue_ = -1;
            }
            return;
        case Dest::Picture: {
            PictureState &pic = pictures_[s.pictureSlot];
            // Two digits make a byte: '4' waits in pendingNibble, and 'F' then gives 4 * 16 + 15 =
            // 79. Characters that are no hex digits, such as blanks, are passed over without
            // losing the waiting digit.
            const int v = hexValue(char(b));
            if (v < 0 || pic.data.size() >= kMaxPictureBytes) return;
            if (pic.pendingNibble < 0) {
                pic.pendingNibble = v;
            } else {
                pic.data += char(pic.pendingNibble * 16 + v);
                pic.pendingNibble = -1;
            }
            return;
        }
        case Dest::Text:
            break;
        }
        // Bytes are gathered and not decoded one at a time, since in pages such as 932 a character
        // may take two. A run ends where the code page changes, as its bytes must be decoded in
        // the page they were read for.
        const int page = pageOf(s.ch.font);
        if (!pendingBytes_.isEmpty() && pendingPage_ != page) flushBytes();
        pendingPage_ = page;
        pendingBytes_ += char(b);
        endsWithPar_ = false;
    }

    // A byte of a font's name: a ';' as it stands ends the name, and blanks as they stand
    // count only between its other characters.
    void fontByte(unsigned char b, bool escapedByte)
    {
        if (!escapedByte && b == ';') return endFontName();
        if (!escapedByte && (b == ' ' || b == '\t')) {
            // Blanks before the name are dropped; later ones wait until more of the name arrives.
            // From " Times New ;" the blank between the words is kept and the last one is
            // discarded at the semicolon.
            if (!fontName_.isEmpty() || !fontBytes_.isEmpty()) fontBlanks_ += char(b);
            return;
        }
        if (fontNameFull()) return;
        fontBytes_ += fontBlanks_;
        fontBlanks_.clear();
        fontBytes_ += char(b);
    }

    void fontChar(QChar c)
    {
        if (fontNameFull()) return;
        fontBytes_ += fontBlanks_;
        fontBlanks_.clear();
        // Bytes read before this character are decoded first, or they would end up behind it in
        // the name.
        flushFontBytes();
        fontName_ += c;
    }

    bool fontNameFull() const
    {
        return fontName_.size() + fontBytes_.size() + fontBlanks_.size() >= kFontNameChars;
    }

    void flushFontBytes()
    {
        const int page = fonts_[currentFont_].codePage;
        fontName_ += decodePage(fontBytes_, page > 0 ? page : defaultPage_);
        fontBytes_.clear();
    }

    // The name read becomes the font's, unless the entry already had one.
    void endFontName()
    {
        flushFontBytes();
        if (!fontName_.isEmpty() && fonts_[currentFont_].name.isEmpty())
            fonts_[currentFont_].name = fontName_;
        clearFontName();
    }

    void clearFontName()
    {
        fontName_.clear();
        fontBytes_.clear();
        fontBlanks_.clear();
    }

    void textChar(QChar c)
    {
        if (state().dest == Dest::FontTable) return fontChar(c);
        if (state().dest != Dest::Text) return;
        // The bytes waiting come before this character in the text, so they have to be decoded
        // ahead of it to keep the order.
        flushBytes();
        pendingText_ += c;
        endsWithPar_ = false;
    }

    int pageOf(int font) const
    {
        // find() is used so that a number missing from the font table creates no entry; such a
        // font takes the default page.
        const auto it = fonts_.find(font < 0 ? defaultFont_ : font);
        if (it != fonts_.end() && it->second.codePage > 0) return it->second.codePage;
        return defaultPage_;
    }

    void flushBytes()
    {
        if (pendingBytes_.isEmpty()) return;
        pendingText_ += decodePage(pendingBytes_, pendingPage_);
        pendingBytes_.clear();
    }

    // Puts the text read so far into the document, in the format it was read in.
    void flush()
    {
        flushBytes();
        if (pendingText_.isEmpty()) return;
        QString text = pendingText_;
        pendingText_.clear();
        // Halves of surrogate pairs that found no partner. Line ends as bytes would break the
        // paragraph where no paragraph mark stands, and the marks the document keeps for
        // itself are no text; every other control character is.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A valid pair is stepped over as one, which leaves both halves as they are. After a
            // removal the index goes back by one, so that the character that moved into the gap is
            // examined too.
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c.isSurrogate()) text[i] = QChar(0xFFFD);
            const char16_t u = c.unicode();
            if (u == u'\n' || u == u'\r' || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1 || u == 0x2029 ||
                u == 0xFFFE || u == 0xFFFF) {
                text.remove(i, 1);
                --i;
            }
        }
        // The text may have consisted of nothing but removed marks. There is then nothing to
        // insert, and the block is left alone.
        if (text.isEmpty()) return;
        applyBlockFormat();
        cursor_.insertText(text, charFormat(state().ch));
    }

    void paragraph()
    {
        if (state().dest != Dest::Text) return;
        flush();
        // The format is set on the paragraph being closed, which may hold no text and so have had
        // none applied yet, and again on the new block, because paragraph properties last until
        // the next \pard.
        applyBlockFormat();
        cursor_.insertBlock(QTextBlockFormat(), charFormat(state().ch));
        applyBlockFormat();
        endsWithPar_ = true;
    }

    void applyBlockFormat()
    {
        if (stack_.empty() || state().dest != Dest::Text) return;
        QTextBlockFormat bf;
        bf.setAlignment(state().para.align);
        bf.setLeftMargin(state().para.leftIndent / kTwipsPerPixel);
        cursor_.setBlockFormat(bf);
        // This is the format an empty paragraph gives to text typed there. The writer saves it
        // ahead of the paragraph's fragments, so it survives a round trip.
        cursor_.setBlockCharFormat(charFormat(state().ch));
    }

    QTextCharFormat charFormat(const CharState &ch) const
    {
        QTextCharFormat fmt;
        const auto it = fonts_.find(ch.font < 0 ? defaultFont_ : ch.font);
        if (it != fonts_.end() && !it->second.name.isEmpty())
            fmt.setFontFamilies(QStringList{it->second.name});
        else
            fmt.setFontFamilies(QStringList{doc_.defaultFont().family()});
        fmt.setFontPointSize(ch.halfPoints / 2.0);
        fmt.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        fmt.setFontItalic(ch.italic);
        fmt.setFontUnderline(ch.underline);
        fmt.setFontStrikeOut(ch.strike);
        // A number outside the table, or an entry without components, leaves the foreground unset,
        // so the text takes the colour it is displayed with by default.
        if (ch.colour >= 0 && ch.colour < int(colours_.size()) && colours_[ch.colour].isValid())
            fmt.setForeground(colours_[ch.colour]);
        return fmt;
    }

    void insertPicture(const PictureState &pic)
    {
        QImage image;
        if (pic.kind == "png" || pic.kind == "jpeg") {
            image = decodeImage(pic.data);
        } else if (pic.kind == "dib") {
            image = decodeImage(withBitmapFileHeader(pic.data));
        }
        // Noted now because the image may be replaced by a frame below, and the bytes of a picture
        // that could not be decoded are not to be kept.
        const bool decoded = !image.isNull();
        // The goal size is in twips and comes before the pixel size: 1500 twips are 100 pixels,
        // and \picscalex50 then makes that 50.
        double w = pic.goalw > 0 ? pic.goalw / kTwipsPerPixel : image.width();
        double h = pic.goalh > 0 ? pic.goalh / kTwipsPerPixel : image.height();
        if (pic.scalex > 0 && pic.scalex != 100) w = w * pic.scalex / 100.0;
        if (pic.scaley > 0 && pic.scaley != 100) h = h * pic.scaley / 100.0;
        // The frame keeps the place and size the picture asked for, within 8 to 2000 pixels a
        // side, and 32 where no size is known. A goal of 3000 twips gives a frame 200 pixels wide.
        if (image.isNull()) {
            // A metafile, or a picture that cannot be read: a plain frame of its size.
            const int pw = qBound(8, qRound(w > 0 ? w : 32), 2000);
            const int ph = qBound(8, qRound(h > 0 ? h : 32), 2000);
            image = QImage(pw, ph, QImage::Format_RGB32);
            image.fill(QColor(224, 224, 224));
            QPainter painter(&image);
            painter.setPen(QColor(128, 128, 128));
            painter.drawRect(0, 0, pw - 1, ph - 1);
            painter.drawLine(0, 0, pw - 1, ph - 1);
            painter.drawLine(0, ph - 1, pw - 1, 0);
            w = pw;
            h = ph;
        }
        // The picture's own state is already popped, so this looks at the group around it. A
        // picture inside a skipped group, such as \nonshppict, ends here.
        if (stack_.empty() || stack_.back().dest != Dest::Text) return;
        // Names never met before in any document, so that a picture read later never
        // replaces one that an earlier state of the document shows.
        static quint64 serial = 0;
        const QString name = QStringLiteral("rtfpic:%1").arg(++serial);
        const bool keepBytes = decoded && (pic.kind == "png" || pic.kind == "jpeg");
        doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat fmt;
        fmt.setName(name);
        if (keepBytes) fmt.setProperty(kPictureBytes, pic.data);
        fmt.setWidth(w > 0 ? w : image.width());
        fmt.setHeight(h > 0 ? h : image.height());
        flush();
        applyBlockFormat();
        cursor_.insertImage(fmt);
        endsWithPar_ = false;
    }

    static QImage decodeImage(const QByteArray &bytes)
    {
        if (bytes.isEmpty()) return {};
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The size comes from the image's header, before any pixels are decoded, so a small file
        // that claims a huge picture is turned away without the memory for it being taken. A size
        // that cannot be told is refused too.
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return {};
        return reader.read();
    }

    // A device-independent bitmap as a BMP file.
    static QByteArray withBitmapFileHeader(const QByteArray &dib)
    {
        if (dib.size() < 40) return {};
        // The bytes go through quint8 because a plain char may be signed, and a value such as FF
        // would otherwise spread its sign over the higher bytes.
        const auto u32 = [&dib](int at) {
            return quint32(quint8(dib[at])) | quint32(quint8(dib[at + 1])) << 8 |
                   quint32(quint8(dib[at + 2])) << 16 | quint32(quint8(dib[at + 3])) << 24;
        };
        const auto u16 = [&dib](int at) {
            return quint32(quint8(dib[at])) | quint32(quint8(dib[at + 1])) << 8;
        };
        const quint32 headerSize = u32(0);
        if (headerSize < 12 || headerSize > quint32(dib.size())) return {};
        const quint32 bits = headerSize >= 16 ? u16(14) : 0;
        quint32 colours = headerSize >= 36 ? u32(32) : 0;
        // A colour count of zero stands for the full palette of that depth: 8 bits give 256
        // entries and 4 bits give 16.
        if (colours == 0 && bits > 0 && bits <= 8) colours = 1u << bits;
        if (colours > 256) return {};
        const quint32 masks = headerSize == 40 && dib.size() >= 20 && (u32(16) == 3 || u32(16) == 6) ? 12 : 0;
        // Where the pixels begin, counted from the start of the file with its 14-byte header. A
        // 40-byte header with 256 colours gives 14 + 40 + 256 * 4 = 1078; at 24 bits with no
        // palette it is 54.
        const quint32 offset = 14 + headerSize + masks + colours * (headerSize == 12 ? 3 : 4);
        const quint32 total = 14 + quint32(dib.size());
        QByteArray file;
        file += "BM";
        // After "BM" come the file's size, a reserved zero and the offset of the pixels, four
        // bytes each with the lowest first: 2 + 12 makes the 14 bytes counted above.
        for (const quint32 v : {total, quint32(0), offset}) {
            for (int i = 0; i < 4; ++i)
                file += char((v >> (8 * i)) & 0xFF);
        }
        file += dib;
        return file;
    }

    static bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    QByteArray in_;
    QTextDocument &doc_;
    QTextCursor cursor_;
    std::vector<State> stack_;
    int overflow_ = 0;
    // True from an opening brace until the first text or control word in the group; line ends and
    // \* leave it set.
    bool groupStart_ = false;
    bool starGroup_ = false;
    int skipAfterUnicode_ = 0;
    int defaultPage_ = 1252;
    int defaultFont_ = 0;
    // A map, because font numbers in a file need not start at zero or follow one another.
    std::map<int, Font> fonts_;
    int currentFont_ = 0;
    QString fontName_;      // the name of the font entry in hand, as read so far
    QByteArray fontBytes_;  // its bytes not yet decoded
    QByteArray fontBlanks_; // blanks after them, kept when more of the name follows
    QList<QColor> colours_;
    int colourRed_ = -1, colourGreen_ = -1, colourBlue_ = -1;
    std::vector<PictureState> pictures_;
    QByteArray pendingBytes_;
    int pendingPage_ = 1252;
    QString pendingText_;
    // True while the last thing put into the text is a paragraph mark. run() uses it to tell the
    // empty block after a closing \par from one that belongs to the text.
    bool endsWithPar_ = false;
};

} // namespace

bool isRtf(const QByteArray &bytes)
{
    return bytes.startsWith("{\\rtf");
}

QByteArray writeRtf(const QTextDocument &doc)
{
    return Writer(doc).run();
}

void readRtf(const QByteArray &rtf, QTextDocument &doc)
{
    Reader(rtf, doc).run();
}

void readRecipe(const QByteArray &bytes, QTextDocument &doc)
{
    // The signature decides, and RTF must be recognised before the plain-text path, which would
    // put the control words into the document as text.
    if (isRtf(bytes)) {
        readRtf(bytes, doc);
        return;
    }
    // Some word processors and text editors write a UTF-8 byte-order mark before "{\rtf".
    static const QByteArray kByteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(kByteOrderMark) && isRtf(bytes.mid(kByteOrderMark.size()))) {
        readRtf(bytes.mid(kByteOrderMark.size()), doc);
        return;
    }
    QString text = core::fromUtf8OrWindows1252(bytes);
    // Pairs are replaced first: otherwise the '\r' of "\r\n" would become a second line end, and
    // "a\r\nb" would get an empty paragraph in the middle.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    QTextCursor c(&doc);
    // As in the RTF reader, clearing and filling form one undo step. insertText() starts a new
    // block at each '\n', so the lines of the file become paragraphs.
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.setBlockFormat(QTextBlockFormat());
    c.insertText(text, QTextCharFormat());
    c.endEditBlock();
}

} // namespace pairing
