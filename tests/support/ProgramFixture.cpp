/*
 * Brings the program up inside the test process and feeds it keys, encoder turns and whole
 * scripts. bringUp() starts the simulated instrument before the shell that talks to it, and comes
 * before the input calls. Keys go through ScreenDriver, turns go straight to the focused widget,
 * and drive() uses the canvas's screen count to tell when a script's screens have closed.
 */
#include "ProgramFixture.h"

#include "RotaryEncoderReader.h"

#include <QApplication>
#include <QtTest>

ProgramFixture::ProgramFixture() = default;

// The shell goes before the simulated instrument it talks to.
ProgramFixture::~ProgramFixture()
{
    m_shell.reset();
    m_root.reset();
}

bool ProgramFixture::bringUp(const QStringList &arguments)
{
    // Once the shell exists a second call is refused, even if the canvas never became active.
    if (m_shell) {
        QTest::qFail("ProgramFixture: the program is brought up once per process", __FILE__, __LINE__);
        return false;
    }
    m_root = std::make_unique<TestRoot>();
    if (!m_root->startPeers()) {
        QTest::qFail("ProgramFixture: cannot start the simulated instrument", __FILE__, __LINE__);
        return false;
    }
    m_shell = std::make_unique<ProgramShell>();
    m_shell->bringUp(QStringList { QCoreApplication::applicationFilePath() } + arguments);
    if (!QTest::qWaitForWindowActive(m_shell->canvas())) {
        QTest::qFail("ProgramFixture: the canvas did not become the active window", __FILE__, __LINE__);
        return false;
    }
    return true;
}

void ProgramFixture::key(ScreenBase::SoftKey key)
{
    switch (key) {
    case ScreenBase::F6:
        ScreenDriver::sendKey(Qt::Key_F6);
        break;
    case ScreenBase::F7:
        ScreenDriver::sendKey(Qt::Key_F7);
        break;
    case ScreenBase::RotKey:
        ScreenDriver::sendKey(Qt::Key_Escape);
        break;
    default:
        // Offset from F1 by the enum value: a key of value 2 sends Qt::Key_F3.
        ScreenDriver::sendKey(Qt::Key(Qt::Key_F1 + int(key)));
        break;
    }
}

void ProgramFixture::turn(int delta)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the focus to take the turn");
    RotaryEncoderReader::sendWheelEvent(focus, delta);
}

void ProgramFixture::drive(ScreenDriver &driver)
{
    const int screens = Canvas::instance() ? Canvas::instance()->screens().size() : 0;
    bool finished = false;
    driver.check([&finished] { finished = true; });
    driver.run([&] {
        // A failed test also ends the wait, but only once the screen count is back.
        QTRY_VERIFY_WITH_TIMEOUT((finished || QTest::currentTestFailed())
                                     && Canvas::instance()->screens().size() == screens,
                                 ScreenDriver::DefaultWatchdogMs + 10000);
    });
}
