#pragma once

// What the entry tables share: the shot, the canvas and small helpers to
// build and drive screens.
#include "Canvas.h"
#include "GalleryEntry.h"
#include "ScreenDriver.h"
#include "ScreenRig.h"
#include "Shot.h"
#include "TestClockHold.h"

#include <QSignalSpy>
#include <QWidget>

// A screen that only needs to be shown.
template<class S>
void showPlain(Shot &shot)
{
    S screen(Canvas::instance());
    shot.exec(screen);
}

// A wait for the screen on top being a T.
template<class T>
bool topIs()
{
    return dynamic_cast<T *>(ScreenDriver::topScreen()) != nullptr;
}

// A child of the screen on top, by object name; null when there is none.
template<class T>
T *topChild(const char *name)
{
    ScreenBase *top = ScreenDriver::topScreen();
    return top ? top->findChild<T *>(QLatin1String(name)) : nullptr;
}

// Counts the readings the measurement controller hands out; a running
// screen, connected before, has shown each one when it is counted.
struct ReadingCount
{
    explicit ReadingCount(MeasurementBoardController *controller)
        : rms(controller, &MeasurementBoardController::rmsDataReceived)
        , peak(controller, &MeasurementBoardController::peakDataReceived)
    {
    }
    QSignalSpy rms;
    QSignalSpy peak;
};
