// The position work file: 40-byte records, read by position, kept in the private
// temporary folder and made afresh.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/app_paths.h"
#include "data/stock/position_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using stock::PositionFile;
using stock::RngPosRecord;

namespace {

// The texts go in unpadded and uncut, so the blanks and the cut checked below come from the record
// or the file.
RngPosRecord place(const QString &rack, const QString &cell)
{
    RngPosRecord r;
    r.Nom = rack;
    r.LigCol = cell;
    return r;
}

} // namespace

class TestPositionFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before each test function, so several tests can use the name Entrees.tmp.
    void init() { mirltest::freshProgramFolder(false); }

    void recordsAreFortyBytesEach()
    {
        PositionFile file(QStringLiteral("Entrees.tmp"));
        file.recreate();
        QCOMPARE(file.path(), core::GetTempDir() + QStringLiteral("Entrees.tmp"));
        file.append(place(QStringLiteral("Cave"), QStringLiteral("AB, 91")));
        file.append(place(QStringLiteral("Armoire du salon"), QStringLiteral("B, 7")));
        file.append(place(QString(40, u'x'), QStringLiteral("C, 12")));
        QCOMPARE(file.count(), 3);
        const QByteArray bytes = mirltest::readFile(file.path());
        // Three records of 40 bytes, with no header and no separator between them.
        QCOMPARE(bytes.size(), 120);
        // The rack name fills 32 bytes and the cell 8, both padded with blanks: "AB, 91" has six
        // characters and gets two.
        QCOMPARE(bytes.left(40), QByteArray("Cave").leftJustified(32, ' ') + QByteArray("AB, 91  "));
        // The second record starts at byte 40, so its cell starts at 40 + 32 = 72.
        QCOMPARE(bytes.mid(72, 8), QByteArray("B, 7    "));
        // A long rack name is cut to its 32 characters.
        QCOMPARE(bytes.mid(80, 32), QByteArray(32, 'x'));
        QCOMPARE(file.read(1).Nom.trimmed(), QStringLiteral("Armoire du salon"));
        QCOMPARE(file.read(2).LigCol.trimmed(), QStringLiteral("C, 12"));
    }

    void textIsLatinOne()
    {
        PositionFile file(QStringLiteral("Sorties.tmp"));
        file.recreate();
        file.append(place(QStringLiteral("Cellier été"), QStringLiteral("É, 1")));
        const QByteArray bytes = mirltest::readFile(file.path());
        // In Latin-1 é is the single byte E9; the two bytes of UTF-8 would break the fixed widths.
        // The eleven bytes are "Cellier " (8) and "été" (3).
        QCOMPARE(bytes.left(11), QByteArray("Cellier ") + "\xE9t\xE9");
        QCOMPARE(file.read(0).Nom.trimmed(), QStringLiteral("Cellier été"));
        QCOMPARE(file.read(0).LigCol.trimmed(), QStringLiteral("É, 1"));
    }

    void recreateStartsEmptyAndRewriteKeepsTheRest()
    {
        PositionFile file(QStringLiteral("Entrees.tmp"));
        file.recreate();
        for (const char *cell : {"A, 1", "A, 2", "A, 3"})
            file.append(place(QStringLiteral("Cave"), QLatin1String(cell)));
        QList<RngPosRecord> records = file.readAll();
        // With the middle record gone, the third must move from position 2 to position 1.
        records.removeAt(1);
        file.rewrite(records);
        QCOMPARE(file.count(), 2);
        QCOMPARE(file.read(1).LigCol.trimmed(), QStringLiteral("A, 3"));
        // The size is 2 x 40; writing over the old records without shortening the file would leave
        // 120 bytes.
        QCOMPARE(QFileInfo(file.path()).size(), 80);
        file.recreate();
        QCOMPARE(file.count(), 0);
        QCOMPARE(QFileInfo(file.path()).size(), 0);
    }

    void aLinkAtThePathIsNotFollowed()
    {
        PositionFile file(QStringLiteral("Entrees.tmp"));
        const QString target = mirltest::programFolder() + QStringLiteral("elsewhere.txt");
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("keep");
        t.close();
        // QFile::link does not overwrite, so the link is made while the path is still free.
        // recreate must then put a real file in place of the link.
        QVERIFY(QFile::link(target, file.path()));
        file.recreate();
        file.append(place(QStringLiteral("Cave"), QStringLiteral("A, 1")));
        // A write through the link would have changed this text.
        QCOMPARE(mirltest::readFile(target), QByteArray("keep"));
        QVERIFY(!QFileInfo(file.path()).isSymLink());
        QCOMPARE(file.count(), 1);
    }

    void discardRemovesTheFile()
    {
        PositionFile file(QStringLiteral("Entrees.tmp"));
        file.recreate();
        file.discard();
        QVERIFY(!QFileInfo::exists(file.path()));
        QVERIFY(!file.isOpen());
        file.discard(); // a file already gone is no error
    }
};
MIRL_TEST_CLASS(TestPositionFile)

#include "position_file_test.moc"
