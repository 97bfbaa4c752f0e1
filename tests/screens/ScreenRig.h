#pragma once

#include "MeasurementRig.h"
#include "ScreenBase.h"
#include "ScreenTestSupport.h"

#include <QLabel>
#include <QPushButton>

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
