/*
 * Supplies the byte inputs for the reader's tests. Files of the seed folder are joined with a
 * document written by the codec itself and a filled title template, and each of these can be
 * turned into a series of damaged copies. The copies depend only on the seed's bytes, so a failing
 * input comes back on the next run.
 */
#include "rtf_inputs.h"

#include "data/pairing/pairing_data.h"
#include "ui/pairing/rtf_codec.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const char *const kSeedFolder = MIRL_SOURCE_DIR "/tests/pairing/rtf_seeds";

// What the editor writes for a recipe with a title, formats, an indent and a picture.
QByteArray editorOutput()
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Tahoma"), 10));
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(14);
    c.insertText(QStringLiteral("Bœuf {bourguignon}"), title);
    QTextBlockFormat indented;
    indented.setLeftMargin(500 / 15.0);
    c.insertBlock(indented);
    QTextCharFormat red;
    red.setForeground(QColor(Qt::red));
    red.setFontItalic(true);
    c.insertText(QStringLiteral("Mariner 12 h\\ au frais — ça sent bon"), red);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    c.insertImage(image);
    return pairing::writeRtf(doc);
}

// A fixed sequence of pseudo-random numbers.
quint32 next(quint32 &state)
{
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so the lowest eight are
    // dropped.
    return state >> 8;
}

} // namespace

QByteArray rtfSeed(const char *name)
{
    QFile f(QDir(QLatin1String(kSeedFolder)).filePath(QLatin1String(name)));
    // A file that cannot be opened gives an empty array, which shows up as a failed comparison in
    // the test that asked for it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> rtfSeeds()
{
    QList<QByteArray> seeds;
    const QDir dir{QLatin1String(kSeedFolder)};
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly)) seeds << f.readAll();
    }
    seeds << editorOutput() << pairing::RecipeTitleTemplate(QStringLiteral("Sole meunière"));
    return seeds;
}

QList<QByteArray> rtfMutations(const QByteArray &seed)
{
    QList<QByteArray> out{seed};
    const qsizetype n = seed.size();
    if (n == 0) return out;
    // Cut short at every few bytes.
    for (qsizetype at = 0; at < n; at += qMax<qsizetype>(1, n / 40))
        out << seed.left(at);
    // Starting from the length gives each seed the same edits on every run.
    quint32 state = quint32(n);
    // An array of single characters, not a string, so sizeof gives 10 and the final zero byte can
    // be chosen too.
    static const char inserts[] = {'{', '}', '\\', '\'', '*', '-', '0', ' ', char(0xFF), '\0'};
    for (int i = 0; i < 120; ++i) {
        QByteArray m = seed;
        const int edits = 1 + int(next(state) % 4);
        for (int e = 0; e < edits; ++e) {
            // The added one allows an insertion at the very end and keeps the divisor above zero
            // when earlier edits have emptied the copy.
            const qsizetype at = qsizetype(next(state) % quint32(m.size() + 1));
            switch (next(state) % 3) {
            case 0:
                m.insert(at, inserts[next(state) % sizeof inserts]);
                break;
            case 1:
                // The position may equal the size, where there is no byte to change.
                if (at < m.size()) m[at] = char(next(state));
                break;
            default:
                m.remove(at, qsizetype(next(state) % 16));
                break;
            }
        }
        out << m;
    }
    // Numbers at their limits.
    out << QByteArray(seed).replace("\\fs", "\\fs99999999999") << QByteArray(seed).replace("\\u", "\\u-99999")
        << QByteArray(seed).replace("\\bin", "\\bin-5")
        << QByteArray(seed).replace("\\li", "\\li-2147483648");
    return out;
}
