#pragma once

#include "Canvas.h"
#include "ProgramShell.h"
#include "ScreenBase.h"
#include "ScreenDriver.h"
#include "TestRoot.h"

#include <QStringList>

#include <memory>

class SimulatedInstrument;

// The real program brought up inside a test process against a simulated
// instrument: the bring-up the program's entry runs, with the same canvas,
// encoder reader and first screen. The service registry lives as long as the
// process, so a test program brings the program up once (initTestCase) and
// its tests work on the screens from there.
//
//     ProgramFixture program;
//     QVERIFY(program.bringUp());
//     QTRY_VERIFY(program.top<ScreenStartup>());
//     ScreenDriver driver;
//     driver.softKey(ScreenBase::F1).waitForTop<ScreenMainMenu>().softKey(ScreenBase::F1);
//     program.drive(driver);      // runs the script from the first screen until it is back on top
class ProgramFixture
{
public:
    ProgramFixture();
    ~ProgramFixture();

    // Starts the simulated instrument and runs the bring-up with the program
    // name and these arguments; false (with the test failed) when the
    // instrument could not start or the canvas did not become the active
    // window.
    bool bringUp(const QStringList &arguments = QStringList());

    ProgramShell *shell() const { return m_shell.get(); }
    TestRoot *root() const { return m_root.get(); }
    SimulatedInstrument *instrument() const { return m_root->instrument(); }

    // The screen on top of the canvas when it is a T, otherwise null.
    template<class T>
    static T *top()
    {
        return dynamic_cast<T *>(ScreenDriver::topScreen());
    }

    // A key of the instrument through the real key path: F1 to F4 by their
    // shortcuts, the green and red keys and the push as key events.
    static void key(ScreenBase::SoftKey key);
    // Turns of the encoder to the widget with the focus, as the reader
    // delivers them (120 per detent).
    static void turn(int delta);

    // Runs the script from the screen on top (it opens the screens the keys
    // lead to) and waits until the script has run to its end and the screens
    // it opened have closed.
    void drive(ScreenDriver &driver);

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<ProgramShell> m_shell;
};
