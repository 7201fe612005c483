// The stored form of the recipes: what the editor makes comes back as written, what other
// writers make is read as far as it goes, and no input, however damaged, stops the reader.

#include "rtf_inputs.h"
#include "support/test_main.h"

#include "data/pairing/pairing_data.h"
#include "ui/pairing/rtf_codec.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <functional>

using Build = std::function<void(QTextCursor &)>;
// Lets a Build be a column of test data, since QTest::addColumn and QFETCH need a registered
// metatype. It stands outside the namespaces because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Build)

namespace {

// Only the properties the setter touches are present in the result; the others stay unset and fall
// back to the document's defaults.
QTextCharFormat format(const std::function<void(QTextCharFormat &)> &set)
{
    QTextCharFormat f;
    set(f);
    return f;
}

QTextBlockFormat aligned(Qt::Alignment a, double indentTwips = 0)
{
    QTextBlockFormat b;
    b.setAlignment(a);
    // Block margins are in pixels and the RTF indents in twips, 15 to a pixel: 1000 twips become
    // 66.67 pixels, and -500 become -33.33.
    b.setLeftMargin(indentTwips / 15.0);
    return b;
}

QByteArray pictureBytes(const char *kind)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The size of 3 by 2 returns as \picw3\pich2 in the PNG row, so a change here must be made
    // there too.
    image.setPixelColor(1, 1, Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, kind);
    return bytes;
}

// The picture is stored twice over: decoded as a document resource under its name, and encoded in
// the kPictureBytes property of the format. The shown size of 30 by 20 pixels is separate from the
// image's own 3 by 2.
void insertPicture(QTextCursor &c, const char *kind)
{
    const QString name = QStringLiteral("test:%1").arg(QLatin1String(kind));
    QImage image;
    image.loadFromData(pictureBytes(kind));
    c.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    f.setProperty(pairing::kPictureBytes, pictureBytes(kind));
    f.setWidth(30);
    f.setHeight(20);
    c.insertImage(f);
}

// A document as the recipe editor starts one.
std::unique_ptr<QTextDocument> editorDocument()
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    return doc;
}

QTextImageFormat lastPicture(const QTextDocument &doc)
{
    QTextImageFormat found;
    // Visits the fragments of every block in order, each picture replacing the one before, so the
    // last one stands.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                found = it.fragment().charFormat().toImageFormat();
        }
    }
    return found;
}

std::unique_ptr<QTextDocument> read(const QByteArray &rtf)
{
    // The target starts with the same default font as the documents built for writing; with
    // another font, text that names none could be written differently the second time.
    auto doc = editorDocument();
    pairing::readRtf(rtf, *doc);
    return doc;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once for each
// row made there; a slot without such a partner runs once.
class TestRtfCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whatTheEditorWritesComesBack_data()
    {
        // Each row gives a function that fills a document and a piece of RTF the written form must
        // contain. The piece is only a part, and the rest of the formatting is checked by writing
        // twice.
        QTest::addColumn<Build>("build");
        QTest::addColumn<QByteArray>("written");
        const auto text = [](QTextCharFormat f, const QString &t) {
            return Build([f, t](QTextCursor &c) { c.insertText(t, f); });
        };
        QTest::newRow("plain") << text({}, QStringLiteral("Une recette")) << QByteArray("Une recette");
        // The expected pieces of this row and the next three show that the writer states every
        // property, on or off, in the order bold, italic, underline, strike, colour. Changing that
        // order breaks these rows even if the text still reads back.
        QTest::newRow("bold") << text(format([](auto &f) { f.setFontWeight(QFont::Bold); }),
                                      QStringLiteral("gras"))
                              << QByteArray("\\b\\i0");
        QTest::newRow("italic") << text(format([](auto &f) { f.setFontItalic(true); }),
                                        QStringLiteral("penché"))
                                << QByteArray("\\b0\\i\\ulnone");
        QTest::newRow("underline") << text(format([](auto &f) { f.setFontUnderline(true); }),
                                           QStringLiteral("s"))
                                   << QByteArray("\\ul\\strike0");
        QTest::newRow("strike") << text(format([](auto &f) { f.setFontStrikeOut(true); }),
                                        QStringLiteral("barré"))
                                << QByteArray("\\strike\\cf0");
        // The piece looked for here is the entry in the colour table, not the \cf word that refers
        // to it.
        QTest::newRow("colour") << text(format([](auto &f) { f.setForeground(QColor(200, 10, 30)); }),
                                        QStringLiteral("rouge"))
                                << QByteArray("\\red200\\green10\\blue30;");
        // \fs counts half points, so 8.5 points are written as 17. Font 0 is taken by the
        // document's default, which makes Arial font 1 and Courier New font 2.
        QTest::newRow("two fonts and sizes") << Build([](QTextCursor &c) {
            c.insertText(QStringLiteral("Titre"), format([](auto &f) {
                             f.setFontFamilies(QStringList{QStringLiteral("Arial")});
                             f.setFontPointSize(18);
                         }));
            c.insertText(QStringLiteral(" corps"), format([](auto &f) {
                             f.setFontFamilies(QStringList{QStringLiteral("Courier New")});
                             f.setFontPointSize(8.5);
                         }));
        }) << QByteArray("\\f2\\fs17");
        QTest::newRow("centred") << Build([](QTextCursor &c) {
            c.setBlockFormat(aligned(Qt::AlignHCenter));
            c.insertText(QStringLiteral("milieu"));
        }) << QByteArray("\\pard\\qc");
        // Only the second paragraph's \qj is searched for; the \qr of the first would show its
        // loss only if the second writing differed.
        QTest::newRow("right and justified") << Build([](QTextCursor &c) {
            c.setBlockFormat(aligned(Qt::AlignRight));
            c.insertText(QStringLiteral("droite"));
            c.insertBlock(aligned(Qt::AlignJustify));
            c.insertText(QStringLiteral("justifié"));
        }) << QByteArray("\\pard\\qj");
        QTest::newRow("indents") << Build([](QTextCursor &c) {
            c.setBlockFormat(aligned(Qt::AlignLeft, 1000));
            c.insertText(QStringLiteral("retrait"));
            c.insertBlock(aligned(Qt::AlignLeft, -500));
            c.insertText(QStringLiteral("négatif"));
        }) << QByteArray("\\li-500");
        // The blank after \tab ends the word and is not text, so the e follows the tab directly
        // when read back.
        QTest::newRow("escaped characters")
            << text({}, QStringLiteral("a\\b {c} d\te")) << QByteArray("a\\\\b \\{c\\} d\\tab e");
        QTest::newRow("accented and non-Latin")
            << text({}, QStringLiteral("Crème brûlée, борщ, 寿司 🍷")) << QByteArray("\\u232\\'e8");
        // U+2028 breaks a line inside a paragraph and becomes \line, while the two insertBlock
        // calls leave two empty paragraphs at the end.
        QTest::newRow("line break and empty paragraphs") << Build([](QTextCursor &c) {
            c.insertText(QStringLiteral("un") + QChar(0x2028) + QStringLiteral("deux"));
            c.insertBlock();
            c.insertBlock();
        }) << QByteArray("un\\line deux");
        // \picw and \pich hold the image's own 3 by 2 pixels; the goals hold the shown size in
        // twips, 30 * 15 = 450 and 20 * 15 = 300.
        QTest::newRow("PNG picture") << Build([](QTextCursor &c) {
            c.insertText(QStringLiteral("avant "));
            insertPicture(c, "PNG");
            c.insertText(QStringLiteral(" après"));
        }) << QByteArray("\\pngblip\\picw3\\pich2\\picwgoal450\\pichgoal300");
        // JPEG loses detail, so encoding the decoded image again could change the bytes and fail
        // the comparison of the two writings.
        QTest::newRow("JPEG picture")
            << Build([](QTextCursor &c) { insertPicture(c, "JPEG"); }) << QByteArray("\\jpegblip");
        // Even an empty document has one paragraph, written with the default font at 10 points,
        // which is 20 half points.
        QTest::newRow("empty") << Build([](QTextCursor &) {}) << QByteArray("\\pard\\ql\\f0\\fs20");
    }
    void whatTheEditorWritesComesBack()
    {
        QFETCH(Build, build);
        QFETCH(QByteArray, written);
        auto doc = editorDocument();
        QTextCursor c(doc.get());
        build(c);
        const QByteArray rtf = pairing::writeRtf(*doc);
        QVERIFY2(rtf.contains(written), rtf.constData());
        // The output must be plain ASCII, so that no code page can change its meaning. The cast
        // matters where char is signed: 0xE9 would be negative there and pass the test.
        for (const char b : rtf)
            QVERIFY(static_cast<unsigned char>(b) < 0x80);
        auto back = read(rtf);
        QCOMPARE(back->toPlainText(), doc->toPlainText());
        // Plain text shows a line break and a paragraph end alike as a newline, so only the block
        // count tells whether one has turned into the other.
        QCOMPARE(back->blockCount(), doc->blockCount());
        // Comparing the second writing with the first covers what plain text leaves out: fonts,
        // sizes, colours, alignment, indents and pictures.
        QCOMPARE(pairing::writeRtf(*back), rtf);
    }

    // What the editor holds comes back character for character, control characters
    // included, in the text and in the names of its fonts.
    void everyCharacterComesBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("written");
        QString controls;
        // Line ends are left out because insertText starts a new block at them, and the raw text
        // would no longer equal the input. The other 30 control characters remain.
        for (char16_t c = 0; c < 0x20; ++c)
            if (c != u'\n' && c != u'\r') controls += QChar(c);
        QTest::newRow("a control character")
            << QStringLiteral("a") + QChar(0x01) + u'b' << QStringLiteral("Tahoma") << QByteArray("a\\'01b");
        QTest::newRow("every control character but the line ends")
            << controls << QStringLiteral("Tahoma")
            << QByteArray("\\'00\\'01\\'02\\'03\\'04\\'05\\'06\\'07\\'08\\tab \\'0b\\'0c\\'0e\\'0f\\'10\\'11"
                          "\\'12\\'13\\'14\\'15\\'16\\'17\\'18\\'19\\'1a\\'1b\\'1c\\'1d\\'1e\\'1f}");
        // U+007F has its own byte as fallback, but U+0085 and U+009F get a question mark: in
        // Windows-1252 the bytes 85 and 9f are an ellipsis and Ÿ, not controls.
        QTest::newRow("delete and the controls of Latin-1")
            << QStringLiteral("a") + QChar(0x7F) + QChar(0x85) + QChar(0x9F) + u'b'
            << QStringLiteral("Tahoma") << QByteArray("a\\u127\\'7f\\u133?\\u159?b");
        QTest::newRow("a tab in a font name")
            << QStringLiteral("x") << QStringLiteral("Tab\tFont") << QByteArray("\\fcharset0 Tab\\'09Font;}");
        QTest::newRow("control characters in a font name")
            << QStringLiteral("x") << QChar(0x01) + QStringLiteral("Ctl") + QChar(0x1F)
            << QByteArray("\\fcharset0 \\'01Ctl\\'1f;}");
        // A bare semicolon ends an entry of the font table, so one inside a name has to be written
        // as a byte.
        QTest::newRow("a semicolon in a font name") << QStringLiteral("x") << QStringLiteral("Semi;colon")
                                                    << QByteArray("\\fcharset0 Semi\\'3bcolon;}");
        // Blanks at the ends of a name are dropped in reading unless escaped. Escaping the
        // outermost one is enough: the second leading blank stands plain behind it, and the inner
        // pair needs nothing.
        QTest::newRow("blanks around a font name") << QStringLiteral("x") << QStringLiteral("  Wide  Font ")
                                                   << QByteArray("\\fcharset0 \\'20 Wide  Font\\'20;}");
        QTest::newRow("braces, backslash and no-break space in a font name")
            << QStringLiteral("x") << QStringLiteral("{A\\B}\u00A0C")
            << QByteArray("\\fcharset0 \\{A\\\\B\\}\\~C;}");
        QTest::newRow("an accented font name") << QStringLiteral("x") << QStringLiteral("Crème Sans")
                                               << QByteArray("\\fcharset0 Cr\\u232\\'e8me Sans;}");
        // The two characters are U+5B8B and U+4F53, 23435 and 20307 in decimal, each with a
        // question mark as its fallback.
        QTest::newRow("a font name outside Latin-1") << QStringLiteral("x") << QStringLiteral("宋体")
                                                     << QByteArray("\\fcharset0 \\u23435?\\u20307?;}");
    }
    void everyCharacterComesBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(QByteArray, written);
        auto doc = editorDocument();
        QTextCursor c(doc.get());
        c.insertText(text, format([&](auto &f) { f.setFontFamilies(QStringList{family}); }));
        // Checks the starting point before the codec is involved. Raw text is used because plain
        // text would turn special characters such as no-break spaces into ordinary ones.
        QCOMPARE(doc->toRawText(), text);
        const QByteArray rtf = pairing::writeRtf(*doc);
        QVERIFY2(rtf.contains(written), rtf.constData());
        auto back = read(rtf);
        QCOMPARE(back->toRawText(), text);
        QCOMPARE(back->begin().begin().fragment().charFormat().fontFamilies().toStringList(),
                 QStringList{family});
        QCOMPARE(pairing::writeRtf(*back), rtf);
    }

    // The names of the fonts in every form a writer gives them.
    void fontNamesAreReadInEachForm_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("family");
        QTest::newRow("a tab as a word")
            << QByteArray("{\\f0\\fnil\\fcharset0 Tab\\tab Font;}") << QStringLiteral("Tab\tFont");
        QTest::newRow("a tab as a byte")
            << QByteArray("{\\f0\\fnil\\fcharset0 Tab\\'09Font;}") << QStringLiteral("Tab\tFont");
        QTest::newRow("a character and its fallback")
            << QByteArray("{\\f0 Cr\\u232\\'e8me;}") << QStringLiteral("Crème");
        QTest::newRow("an escaped semicolon")
            << QByteArray("{\\f0 Semi\\'3bcolon;}") << QStringLiteral("Semi;colon");
        // The first blank ends \froman, the other outer blanks are trimmed, and the double blank
        // inside the name stays.
        QTest::newRow("blanks as they stand")
            << QByteArray("{\\f0\\froman   Times New  Roman  ;}") << QStringLiteral("Times New  Roman");
        QTest::newRow("no closing semicolon") << QByteArray("{\\f0 Arial}") << QStringLiteral("Arial");
        // Without braces the semicolon alone separates the entries. The font is found by its
        // number, not its place: \f0 comes second here and still gives Helvetica.
        QTest::newRow("entries without groups")
            << QByteArray("\\f1 Other;\\f0\\fswiss Helvetica;") << QStringLiteral("Helvetica");
        // Character set 204 is Cyrillic, so the bytes are read in Windows-1251, where c0 is А,
        // although the document itself declares \ansi.
        QTest::newRow("the code page of the font's character set")
            << QByteArray("{\\f0\\fnil\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}") << QStringLiteral("Ариал");
        // Both inner groups start with \* and add nothing to the name, which goes on until the
        // semicolon after them.
        QTest::newRow("an alternative name skipped")
            << QByteArray("{\\f0\\froman{\\*\\panose 02020603}Times{\\*\\falt Tms Rmn};}")
            << QStringLiteral("Times");
    }
    void fontNamesAreReadInEachForm()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, family);
        // The rows hold only the inside of the font table; the x after \f0 carries the font that
        // was looked up.
        auto doc = read("{\\rtf1\\ansi\\deff0{\\fonttbl" + table + "}\\f0 x}");
        QCOMPARE(doc->toPlainText(), QStringLiteral("x"));
        QCOMPARE(doc->begin().begin().fragment().charFormat().fontFamilies().toStringList(),
                 QStringList{family});
    }

    void otherWritersAreReadAsFarAsTheyGo_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("title template")
            << pairing::RecipeTitleTemplate(QStringLiteral("Tarte {aux} pommes\\"))
            << QStringLiteral("Tarte {aux} pommes\\\n\n\n");
        QTest::newRow("wordpad") << rtfSeed("wordpad.rtf")
                                 << QStringLiteral(
                                        "Crème brûlée\nFaire chauffer le lait\t10 min\npuis ajouter");
        // U+FFFC at the end is the character Qt keeps in the text where a picture stands.
        QTest::newRow("word: tables, fields, objects, code pages")
            << rtfSeed("word.rtf")
            << QStringLiteral("Ingrédients\nПривет\nle site\n"
                              "д et 😀 fin\n") +
                   QChar(0xFFFC);
        QTest::newRow("mac code page") << rtfSeed("textedit.rtf") << QStringLiteral("Café crème\n2 œufs");
        // An unknown word goes with its number and the one blank that ends it, so no double blank
        // is left in the text.
        QTest::newRow("unknown words")
            << QByteArray("{\\rtf1 \\foo12 Hello \\barbaz world}") << QStringLiteral("Hello world");
        QTest::newRow("unicode without fallback")
            << QByteArray("{\\rtf1\\uc0 \\u26085\\u26412}") << QStringLiteral("日本");
        QTest::newRow("declared code page")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'9a}") << QStringLiteral("š");
        QTest::newRow("raw 8-bit bytes") << QByteArray("{\\rtf1 caf\xe9}") << QStringLiteral("café");
        QTest::newRow("truncated") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello \\b wor")
                                   << QStringLiteral("Hello wor");
        // Four bytes of a picture cannot be decoded, yet the picture still takes its place in the
        // text.
        QTest::newRow("truncated in a picture")
            << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47") << QStringLiteral("a") + QChar(0xFFFC);
        QTest::newRow("too many closing braces") << QByteArray("{\\rtf1 one}}} two") << QStringLiteral("one");
        // \bin2 makes the next two bytes data, here two closing braces. The third brace closes the
        // group; were all three counted, the document would end before the b.
        QTest::newRow("binary data skipped")
            << QByteArray("{\\rtf1 a{\\*\\x\\bin2 }}}b}") << QStringLiteral("ab");
        // Groups past the limit must still be counted as they close, or the document would end too
        // early and lose the last word.
        QTest::newRow("nesting beyond the limit")
            << QByteArray("{\\rtf1 ") + QByteArray(3000, '{') + "deep" + QByteArray(3000, '}') + " end}"
            << QStringLiteral("deep end");
        QTest::newRow("damaged") << rtfSeed("damaged.rtf") << QStringLiteral("deep  kept ") + QChar(0xFFFC);
    }
    void otherWritersAreReadAsFarAsTheyGo()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(read(rtf)->toPlainText(), text);
    }

    void theTitleTemplateShowsACentredBoldTitle()
    {
        auto doc = read(pairing::RecipeTitleTemplate(QStringLiteral("  Sole meunière ")));
        const QTextBlock title = doc->begin();
        QCOMPARE(title.text(), QStringLiteral("Sole meunière"));
        // The mask drops the vertical alignment bits, which would otherwise spoil the comparison.
        QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(title.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(title.begin().fragment().charFormat().fontPointSize(), 12.0);
        // The last paragraph's own character format is what text typed there would take. value(0)
        // gives an empty string if no family is set, so the comparison fails instead of reading
        // out of range.
        QCOMPARE(doc->lastBlock().charFormat().fontFamilies().toStringList().value(0),
                 QStringLiteral("MS Sans Serif"));
    }

    void bitmapsAreDecodedAndMetafilesHoldTheirPlace()
    {
        auto doc = read(rtfSeed("damaged.rtf"));
        const QTextImageFormat bitmap = lastPicture(*doc);
        QVERIFY(bitmap.isValid());
        // The format holds only a name; the decoded image is a resource of the document under that
        // name.
        const QImage image = doc->resource(QTextDocument::ImageResource, QUrl(bitmap.name())).value<QImage>();
        QCOMPARE(image.size(), QSize(2, 2));
        QCOMPARE(image.pixelColor(0, 1), QColor(Qt::red));
        auto word = read(rtfSeed("word.rtf"));
        const QTextImageFormat placeholder = lastPicture(*word);
        QVERIFY(placeholder.isValid());
        QCOMPARE(qRound(placeholder.width()), 67);
    }

    void plainTextFilesAreReadAsText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("Juste du texte\r\nété")
                               << QStringLiteral("Juste du texte\nété");
        // A lone e9 before a blank is not valid UTF-8, so the bytes are taken as Windows-1252,
        // where 80 is the euro sign.
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80") << QStringLiteral("café €");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void plainTextFilesAreReadAsText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        auto doc = editorDocument();
        // Goes through readRecipe, not readRtf, because these bytes have no RTF header and must be
        // taken as text.
        pairing::readRecipe(bytes, *doc);
        QCOMPARE(doc->toPlainText(), text);
    }

    // The seeds and fixed mutations of them: cut short, bytes changed, braces and backslashes
    // put in; each is read, written and read again.
    void damagedInputsNeverStopTheReader()
    {
        for (const QByteArray &seed : rtfSeeds()) {
            for (const QByteArray &input : rtfMutations(seed)) {
                // No particular text is expected of a damaged input. Whatever the reader made of
                // it must be writable as RTF and give the same text when read again.
                auto doc = read(input);
                const QByteArray again = pairing::writeRtf(*doc);
                QVERIFY(pairing::isRtf(again));
                auto back = read(again);
                QCOMPARE(back->toPlainText(), doc->toPlainText());
            }
        }
    }
};
MIRL_TEST_CLASS(TestRtfCodec)

#include "rtf_codec_test.moc"
