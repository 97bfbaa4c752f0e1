#pragma once

#include "AvrTtyHandler.h"
#include "Backend.h"
#include "Canvas.h"
#include "LimitBarWidget.h"
#include "ReturnElectrodeMonitoringController.h"
#include "ScreenBase.h"
#include "ScreenTestSupport.h"
#include "SimulatedAvrLine.h"
#include "SimulatedIoMicrocontroller.h"
#include "TestRoot.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The REM screens' instrument and display: the registry against the simulated
// instrument, whose IO microcontroller answers the REM controller on a
// pseudo-terminal, and the canvas as the program shows it. The controller's
// calibration flag holds for the whole program, so each calibration scenario
// is a test program of its own.
struct RemRig
{
    std::unique_ptr<TestRoot> root;
    SimulatedIoMicrocontroller *io = nullptr;
    ReturnElectrodeMonitoringController *rem = nullptr;
    ScreenTest::Stage stage;
    int programReceived = 0;

    void start()
    {
        root = std::make_unique<TestRoot>();
        QVERIFY2(root->startPeers(), "cannot start the simulated instrument");
        io = root->instrument()->ioMicrocontroller();
        QVERIFY(Backend::instance());
        rem = Backend::instance()->remController();
        QVERIFY(rem);
        // The start bytes are through before the first command.
        QTRY_COMPARE(root->instrument()->avrLine()->received().left(2), QByteArray("aa"));
        ScreenBase::initResources();
        QVERIFY2(stage.open(), "the canvas did not become the active window");
        QSettings().clear();
        QObject::connect(Backend::instance()->avrTty(), &AvrTtyHandler::ioAvrDataReceived,
                         [this](const QByteArray &bytes) { programReceived += bytes.size(); });
        io->clearReplied();
    }

    // Waits until the program has read every reply the IO microcontroller
    // wrote, so that an answer to an earlier screen's step cannot be taken
    // for the answer to a later command.
    void settle() { QTRY_COMPARE(programReceived, io->replied().size()); }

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

    static bool messageShown(const ScreenBase *screen)
    {
        const QWidget *panel = screen->findChild<QWidget *>(QStringLiteral("MessageWidget"));
        return panel && panel->isVisible();
    }

    static LimitBarWidget *bar(const ScreenBase *screen)
    {
        return screen->findChild<LimitBarWidget *>(QStringLiteral("barWidget"));
    }

    // F2, F3 and F4 as enabled right now, as a string such as "F2 F4".
    static QString enabledKeys(const ScreenBase *screen)
    {
        QStringList keys;
        if (screen->softKey(ScreenBase::F2)->isEnabled())
            keys << QStringLiteral("F2");
        if (screen->softKey(ScreenBase::F3)->isEnabled())
            keys << QStringLiteral("F3");
        if (screen->softKey(ScreenBase::F4)->isEnabled())
            keys << QStringLiteral("F4");
        return keys.join(QLatin1Char(' '));
    }

    // A soft key pressed on the keypad: its button clicks (and reaches the
    // screen) once its short press animation has run.
    static void pressSoftKey(const ScreenBase *screen, ScreenBase::SoftKey key)
    {
        static const Qt::Key keys[] = { Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4 };
        QPushButton *button = screen->softKey(key);
        QVERIFY(button);
        QSignalSpy clicked(button, SIGNAL(clicked()));
        ScreenTest::pressKey(keys[int(key)]);
        if (button->isEnabled())
            QTRY_COMPARE(clicked.count(), 1);
    }

    static float setting(const char *key) { return float(QSettings().value(QLatin1String(key)).toDouble()); }
};
