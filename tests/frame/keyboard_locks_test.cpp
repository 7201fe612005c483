// The lamps of the X keyboard: the two calls of libX11 get the lamp's atom where the library
// takes it, and their answers give the lamp's state.

#include "support/test_main.h"

#include <QTest>

#include <cstring>

#include "ui/controls/x11_lamp.h"

namespace {

// What the server answers, and what the calls were given.
struct FakeServer
{
    Atom atom = None;
    Bool found = False;
    Bool lit = False;
    QByteArray askedName;
    Bool onlyIfExists = False;
    int indicatorCalls = 0;
    Atom askedAtom = None;
    Display *askedDisplay = nullptr;
};
// The two fakes are plain functions with no context argument, so their answers and records travel
// through this one object. A row must reset it first, or the call count of the row before would
// carry over.
FakeServer server;

Atom fakeInternAtom(Display *, const char *name, Bool onlyIfExists)
{
    // Assigning to a QByteArray copies the characters, so the name can still be compared after the
    // call has returned.
    server.askedName = name;
    server.onlyIfExists = onlyIfExists;
    return server.atom;
}

Bool fakeNamedIndicator(Display *display, Atom name, int *index, Bool *state, XkbIndicatorMapPtr map,
                        Bool *real)
{
    ++server.indicatorCalls;
    server.askedDisplay = display;
    server.askedAtom = name;
    // The arguments and the count are recorded before this exit, so a refused call still counts as
    // one; the output parameters are then left untouched.
    if (!server.found) return False;
    if (index) *index = 0;
    if (state) *state = server.lit;
    if (map) std::memset(map, 0, sizeof(*map));
    if (real) *real = True;
    return True;
}

} // namespace

class TestKeyboardLocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLampIsReadByItsAtom_data()
    {
        QTest::addColumn<unsigned long>("atom"); // 0: the server has no atom of the name
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<bool>("on");
        // QTest checks the type of each value against its column, hence the ul suffix.
        QTest::newRow("lit") << 0x1a5ul << true << true << true;
        QTest::newRow("dark") << 0x1a5ul << true << false << false;
        // The state says lit, so only the False return can make the expected answer dark.
        QTest::newRow("no lamp of that name") << 0x1a5ul << false << true << false;
        QTest::newRow("no atom of that name") << 0ul << true << true << false;
    }
    void aLampIsReadByItsAtom()
    {
        QFETCH(unsigned long, atom);
        QFETCH(bool, found);
        QFETCH(bool, lit);
        QFETCH(bool, on);
        server = FakeServer{};
        server.atom = atom;
        server.found = found ? True : False;
        server.lit = lit ? True : False;
        auto *display = reinterpret_cast<Display *>(&server);
        QCOMPARE(frame::x11Lamp(display, "Caps Lock", {&fakeInternAtom, &fakeNamedIndicator}), on);
        QCOMPARE(server.askedName, QByteArray("Caps Lock"));
        QCOMPARE(server.onlyIfExists, True);
        // Zero equals None: the indicator call must then be skipped, although the fake would
        // answer found and lit.
        QCOMPARE(server.indicatorCalls, atom == None ? 0 : 1);
        if (atom != None) {
            QCOMPARE(server.askedDisplay, display);
            QCOMPARE(server.askedAtom, atom);
        }
    }
};

MIRL_TEST_CLASS(TestKeyboardLocks)
#include "keyboard_locks_test.moc"
