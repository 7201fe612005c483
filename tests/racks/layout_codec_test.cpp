// The bytes of a rack layout: each writer's form byte for byte, read back identically and
// written again unchanged; short, damaged and older files.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/racks/rack_layout_codec.h"

#include <QTest>
#include <QtEndian>

using namespace racks;

namespace {

// Low byte first whatever the machine's own order: 150 gives 96 00 and -1 gives FF FF. The
// explicit length keeps zero bytes in the array.
QByteArray le16(qint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
}

QByteArray le32(qint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// FirstRowShifted and HeadToTail hold 1 here, so readsTheOlderForms can tell the untagged form's 0
// and "0" from the values stored.
RngLayoutHeader header(qint16 rows, qint16 cols)
{
    RngLayoutHeader h;
    h.Name = QStringLiteral("Cave à vins");
    h.Phase = 2;
    h.LowerCaseRows = 1;
    h.Staggered = 1;
    h.Model = 1;
    h.RowNumbering = 2;
    h.ColNumbering = 1;
    h.Rows = rows;
    h.Cols = cols;
    h.FirstRowShifted = 1;
    h.HeadToTail = QStringLiteral("1");
    h.RowsDescending = QStringLiteral("0");
    return h;
}

// The header's bytes as the format lays them out.
QByteArray headerBytes(qint16 rows, qint16 cols)
{
    // The name takes one byte per letter, so the à of header() must appear as the single byte E0.
    // Name, six numbers, the two counts, one more number and two characters make 32 + 12 + 4 + 2 +
    // 2 = 52 bytes.
    QByteArray b = QByteArray("Cave \xE0 vins").leftJustified(32, ' ');
    for (const qint16 n : {2, 1, 1, 1, 2, 1})
        b += le16(n);
    b += le16(rows) + le16(cols) + le16(1) + "10";
    return b;
}

// Odd rows are shifted by 150. With 32 rows the last label letter is 'A' + 31, code 96, still a
// single byte in the file.
QVector<RngLayoutRow> rows(int count, int cols)
{
    QVector<RngLayoutRow> out = FreshRngRows(count, cols, kFreePlace);
    for (int i = 0; i < count; ++i) {
        out[i].Label = QStringLiteral(" ") + QChar(u'A' + i);
        out[i].XOffset = qint16(i % 2 ? 150 : 0);
    }
    out[0].Cells[1] = {0, 1, kNoPlace};
    return out;
}

// The last two bytes are escapes, so the tag stays the same four bytes whatever encoding the
// compiler assumes for the source.
const QByteArray kTag("#&\xE9\xE7", 4);

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without that ending runs once for each of its rows.
class TestRackLayoutCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesEachFormByteForByte()
    {
        // Step 1's file: tag, 52, header.
        QCOMPARE(EncodeRngLayout(header(2, 3), nullptr), kTag + le32(52) + headerBytes(2, 3));
        // The fixed-model editor's way back: the header alone.
        QCOMPARE(EncodeUntaggedRngHeader(header(2, 3)), headerBytes(2, 3));
        // With rows: Rows × 8, then each row with its label, offset, descriptor and cells.
        const QVector<RngLayoutRow> r = rows(2, 3);
        QByteArray expected = kTag + le32(52) + headerBytes(2, 3) + le32(16);
        for (int i = 0; i < 2; ++i) {
            expected += QByteArray(" ") + char('A' + i) + le16(i ? 150 : 0) + le16(1) + le32(3) + le32(0);
            // A cell takes 8 bytes: a number, its column from 0 and its colour. The second cell of
            // the first row is the one that is not free, with 0 and colour 0 where the others hold
            // -1 and 0xFF00.
            for (qint16 j = 0; j < 3; ++j)
                expected += le16(i == 0 && j == 1 ? 0 : -1) + le16(j) + le32(i == 0 && j == 1 ? 0 : 0xFF00);
        }
        const QByteArray bytes = EncodeRngLayout(header(2, 3), &r);
        // Tag, header length, header and rows' size take 4 + 4 + 52 + 4 = 64 bytes. A row has 14
        // bytes before its cells (label 2, offset 2, descriptor 10), so this file has 64 + 2 × 38
        // = 140.
        QCOMPARE(bytes.size(), 64 + 2 * (14 + 8 * 3));
        QCOMPARE(bytes, expected);
    }

    void readsBackWhatItWrote_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("size");
        QTest::newRow("one cell") << 1 << 1 << 64 + 22;
        // 64 + 31 × (14 + 8 × 91) = 64 + 31 × 742 = 23066.
        QTest::newRow("a fixed model of 31 × 91") << 31 << 91 << 23066;
        QTest::newRow("32 rows of 50") << 32 << 50 << 64 + 32 * 414;
    }
    void readsBackWhatItWrote()
    {
        QFETCH(int, rowCount);
        QFETCH(int, cols);
        QFETCH(int, size);
        const RngLayoutHeader h = header(qint16(rowCount), qint16(cols));
        const QVector<RngLayoutRow> r = rows(rowCount, cols);
        WriteRngLayoutFile(mirltest::programFolder() + QStringLiteral("/rngmnt.tmp"), h, &r);
        const QByteArray bytes =
            mirltest::readFile(mirltest::programFolder() + QStringLiteral("/rngmnt.tmp"));
        QCOMPARE(bytes.size(), size);
        // The rows' size is the row count times 8, not a byte count: 32 rows of 50 store 256
        // although 13248 bytes follow.
        QCOMPARE(bytes.mid(60, 4), le32(qint32(rowCount * 8)));
        const auto read = ReadRngLayoutFile(mirltest::programFolder() + QStringLiteral("/rngmnt.tmp"));
        QVERIFY(read && read->tagged && read->hasRows);
        // Comparing the encoded headers covers all their stored fields at once.
        QCOMPARE(EncodeRngLayout(read->header, nullptr), EncodeRngLayout(h, nullptr));
        QCOMPARE(read->rows, r);
        QCOMPARE(EncodeRngLayout(read->header, &read->rows), bytes);
        // Bytes after the last row change nothing.
        const auto longer = DecodeRngLayout(bytes + QByteArray(40, '\x7F'));
        QVERIFY(longer);
        QCOMPARE(longer->rows, r);
    }

    void namesAreCutAndPadded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("shorter") << " Armoire" << QByteArray(" Armoire").leftJustified(32, ' ');
        QTest::newRow("exactly 32") << QString(32, u'n') << QByteArray(32, 'n');
        QTest::newRow("longer") << QString(40, u'l') << QByteArray(32, 'l');
    }
    void namesAreCutAndPadded()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        RngLayoutHeader h = header(1, 1);
        h.Name = name;
        const QByteArray bytes = EncodeRngLayout(h, nullptr);
        // The name starts at byte 8, after the tag and the header length.
        QCOMPARE(bytes.mid(8, 32), stored);
        // Reading does not trim: " Armoire" comes back with its leading space and its padding, 32
        // characters in all.
        QCOMPARE(DecodeRngHeader(bytes)->Name.str(), QString::fromLatin1(stored));
    }

    void readsTheOlderForms()
    {
        // The untagged header: its last three fields read as 0, "0", "0", and no rows.
        const auto header52 = DecodeRngLayout(headerBytes(2, 3));
        // headerBytes ends with 1, "1" and "0", yet the fields below read as 0, "0" and "0":
        // without the tag those last four bytes are not taken as fields.
        QVERIFY(header52 && !header52->tagged && !header52->hasRows);
        QCOMPARE(header52->header.Rows, qint16(2));
        QCOMPARE(header52->header.FirstRowShifted, qint16(0));
        QCOMPARE(header52->header.HeadToTail.str(), QStringLiteral("0"));
        QCOMPARE(header52->header.RowsDescending.str(), QStringLiteral("0"));
        // Step 1's tagged file has no rows either.
        QVERIFY(!DecodeRngLayout(EncodeRngLayout(header(2, 3), nullptr))->hasRows);
        // Layouts of earlier versions: a 48-byte header, the rows right after it, columns
        // counted from 1.
        QVector<RngLayoutRow> r = rows(2, 3);
        // The indexes are raised in r itself, which is both encoded and compared, so columns 1 to
        // 3 must come back as stored and not renumbered from 0.
        for (RngLayoutRow &row : r)
            for (RngLayoutCell &cell : row.Cells)
                ++cell.ColIndex;
        // left(48) ends the header after the column count, and mid(64) keeps just the 76 bytes of
        // rows. The result is 124 bytes, with no rows' size between header and rows.
        const QByteArray older = headerBytes(2, 3).left(48) + EncodeRngLayout(header(2, 3), &r).mid(64);
        const auto read = DecodeRngLayout(older);
        QVERIFY(read && !read->tagged && read->hasRows);
        QCOMPARE(read->rows, r);
        // Any four bytes but the tag make the untagged form.
        const QByteArray other = QByteArray("#&ee") + headerBytes(2, 3);
        QVERIFY(!IsTaggedRngLayout(other));
        // Without the tag the name begins at byte 0, so these four bytes are its first letters.
        QCOMPARE(DecodeRngHeader(other)->Name.str().left(4), QStringLiteral("#&ee"));
    }

    // The fuzz target's seeds: each form of the file, whole.
    void theFuzzSeedsAreLayouts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("step 1") << "step1.bin" << true << 0;
        QTest::newRow("a plain rack") << "plain.bin" << true << 3;
        QTest::newRow("the older form") << "older.bin" << false << 2;
    }
    void theFuzzSeedsAreLayouts()
    {
        QFETCH(QString, file);
        QFETCH(bool, tagged);
        QFETCH(int, rowCount);
        const QByteArray bytes =
            mirltest::readFile(QStringLiteral(MIRL_SOURCE_DIR "/tests/racks/layout_seeds/") + file);
        const auto read = DecodeRngLayout(bytes);
        QVERIFY(read);
        QCOMPARE(read->tagged, tagged);
        QCOMPARE(read->rows.size(), rowCount);
        // EncodeRngLayout writes the tagged form, so an older seed cannot come back byte for byte.
        // A seed without rows needs the null pointer, as step 1's file does.
        if (tagged) QCOMPARE(EncodeRngLayout(read->header, rowCount ? &read->rows : nullptr), bytes);
    }

    void refusesDamagedLayouts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QVector<RngLayoutRow> r = rows(2, 3);
        const QByteArray good = EncodeRngLayout(header(2, 3), &r);
        // Replaces as many bytes as it writes, so the file keeps its 140 bytes and the later
        // offsets hold. Bytes 4, 52, 54 and 60 are the header length, rows, columns and rows'
        // size; 68, 70 and 74 are the first row's descriptor.
        auto with = [&](int at, const QByteArray &part) {
            return QByteArray(good).replace(at, part.size(), part);
        };
        QTest::newRow("empty") << QByteArray();
        // The cut header cases stop one byte early: a tagged header ends at 60, an untagged one at
        // 52.
        QTest::newRow("a header cut short") << good.left(59);
        QTest::newRow("an untagged header cut short") << headerBytes(2, 3).left(51);
        QTest::newRow("rows cut short") << good.left(good.size() - 1);
        QTest::newRow("a header length of 48") << with(4, le32(48));
        // Cut to 60 bytes, the file has no rows, which leaves the header length as the only wrong
        // value.
        QTest::newRow("a header length of 0, header alone") << with(4, le32(0)).left(60);
        // 13312 is the right length moved up one byte: 00 34 00 00 instead of 34 00 00 00.
        QTest::newRow("a header length of 52 × 256") << with(4, le32(52 * 256));
        QTest::newRow("a rows' size of 0") << with(60, le32(0));
        QTest::newRow("a rows' size of one row of two") << with(60, le32(8));
        // This stores 76, the bytes the rows really take, where the format has 2 × 8 = 16.
        QTest::newRow("a rows' size in bytes") << with(60, le32(good.size() - 64));
        QTest::newRow("no rows counted") << with(52, le16(0));
        // One more than the 32 rows that readsBackWhatItWrote reads back; 92 columns is likewise
        // one more than its 91.
        QTest::newRow("33 rows") << with(52, le16(33));
        QTest::newRow("no columns") << with(54, le16(0));
        QTest::newRow("92 columns") << with(54, le16(92));
        QTest::newRow("negative rows") << with(52, le16(-2));
        QTest::newRow("a two-dimensional row") << with(68, le16(2));
        QTest::newRow("a row of another length") << with(70, le32(4));
        QTest::newRow("a row from 1") << with(74, le32(1));
        // At 8 bytes a cell this count needs more than 32 bits, so a size computed in 32 bits
        // would wrap.
        QTest::newRow("a huge count") << with(70, le32(0x7FFFFFFF));
    }
    void refusesDamagedLayouts()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!DecodeRngLayout(bytes).has_value());
    }
};

MIRL_TEST_CLASS(TestRackLayoutCodec)
#include "layout_codec_test.moc"
