#pragma once

#include "MeasurementRig.h"
#include "ScreenBase.h"
#include "ScreenTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

// A screen test's instrument and display: the registry against the simulated
// instrument (MeasurementRig) and the canvas as the program shows it.
struct ScreenRig : MeasurementRig
{
    ScreenTest::Stage stage;

    void start()
    {
        MeasurementRig::start();
        ScreenBase::initResources();
        QVERIFY2(stage.open(), "the canvas did not become the active window");
    }

    // Ends every running screen, the top one first (a failed script or a
    // screen that never ends must not hang the test program).
    static void endAllScreens()
    {
        const QList<ScreenBase *> screens = Canvas::instance()->screens();
        for (int i = screens.size() - 1; i >= 0; --i)
            if (screens.at(i)->isRunning())
                screens.at(i)->done(-2);
    }

    // Runs the screen modally with the script run from its event loop; a
    // script that fails, or a run longer than the limit, ends every screen.
    static int run(ScreenBase *screen, std::function<void()> script, int limitMs = 60000)
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            QTest::qFail("the screen was still running when the watchdog ran out", __FILE__, __LINE__);
            endAllScreens();
        });
        watchdog.start(limitMs);
        ScreenTest::later([script] {
            script();
            if (QTest::currentTestFailed())
                endAllScreens();
        });
        return screen->exec();
    }

    // Soft keys F1 to F4 click their button, which reports the click when
    // the button is released 100 ms later; wait for the effect with QTRY.

    // The text of the message panel that has slid up on the screen, or an
    // empty text while none is up.
    static QString messageText(const ScreenBase *screen)
    {
        const QWidget *panel = screen->findChild<QWidget *>(QStringLiteral("MessageWidget"));
        if (!panel || !panel->isVisible() || panel->geometry().bottom() != 207)
            return QString();
        const QLabel *label = panel->findChild<QLabel *>(QStringLiteral("messageLabel"));
        return label ? label->text() : QString();
    }
};
