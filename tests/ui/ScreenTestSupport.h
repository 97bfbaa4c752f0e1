#pragma once

#include "Canvas.h"
#include "ScreenBase.h"

#include <QApplication>
#include <QFont>
#include <QList>
#include <QMap>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Shared fixture of the screen tests: the canvas as the application shows it
// (frameless, 281 x 208 at 3, 31) made the active window, and a screen that
// records every key that reaches it.
namespace ScreenTest {

inline std::unique_ptr<Canvas> makeCanvas()
{
    auto canvas = std::make_unique<Canvas>(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    canvas->setGeometry(3, 31, 281, 208);
    canvas->show();
    canvas->activateWindow();
    return canvas;
}

// A key as the window system delivers it: to the widget with the focus,
// after the shortcut map has had its turn.
inline void pressKey(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY2(target, "no widget to receive the key: no active window");
    QTest::keyClick(target, key);
}

// Runs code from the event loop once the current (possibly nested) loop runs.
inline void later(std::function<void()> code, int ms = 0)
{
    QTimer::singleShot(ms, qApp, std::move(code));
}

class RecordingScreen : public ScreenBase
{
public:
    explicit RecordingScreen(QWidget *parent = Canvas::instance(), Qt::WindowFlags flags = Qt::WindowFlags())
        : ScreenBase(parent, flags)
    {
    }

    QList<ScreenBase::SoftKey> keys;
    // Keys that end the screen, with their codes.
    QMap<ScreenBase::SoftKey, int> exitCodes;
    // Called for every key after it was recorded.
    std::function<void(ScreenBase::SoftKey)> onKey;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override
    {
        keys.append(key);
        if (onKey)
            onKey(key);
        if (exitCodes.contains(key))
            done(exitCodes.value(key));
    }
};

} // namespace ScreenTest
