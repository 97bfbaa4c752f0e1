#pragma once

// What the entry tables share: the shot, the canvas and small helpers to
// build and drive screens.
#include "Canvas.h"
#include "GalleryEntry.h"
#include "ScopedSeam.h"
#include "ScreenDriver.h"
#include "ScreenRig.h"
#include "Shot.h"
#include "StoreFiles.h"
#include "TestClockHold.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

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

// While it lives, a directory stands at a path of the data partition, so
// that writing a file there fails (also for root) as on a full partition. A
// file it replaces comes back with its bytes when it goes.
class DirectoryInTheWay
{
public:
    explicit DirectoryInTheWay(const QString &path)
        : m_path(path)
    {
        QFile file(path);
        m_hadFile = file.open(QIODevice::ReadOnly);
        if (m_hadFile) {
            m_bytes = file.readAll();
            file.close();
            QVERIFY(file.remove());
        }
        QVERIFY(QDir().mkpath(path));
    }
    ~DirectoryInTheWay()
    {
        QDir(m_path).removeRecursively();
        QFile file(m_path);
        if (m_hadFile && file.open(QIODevice::WriteOnly))
            file.write(m_bytes);
    }
    DirectoryInTheWay(const DirectoryInTheWay &) = delete;
    DirectoryInTheWay &operator=(const DirectoryInTheWay &) = delete;

private:
    QString m_path;
    QByteArray m_bytes;
    bool m_hadFile = false;
};

// While it lives, the stores cannot remove any file: a delete fails, and the
// item stays where the lists show it. The file system's own removal comes
// back when it goes, before the next picture.
class RemovalRefused
{
public:
    RemovalRefused()
        : m_seam(StoreFiles::setFileRemoval, [](const QString &) { return false; })
    {
    }

private:
    ScopedSeam<StoreFiles::FileRemoval> m_seam;
};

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
