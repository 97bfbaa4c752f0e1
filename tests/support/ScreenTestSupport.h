#pragma once

#include "Canvas.h"
#include "ScreenBase.h"
#include "ScreenDriver.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QtTest>

#include <functional>
#include <memory>

// Shared fixture of the screen tests: the canvas as the application shows it
// (frameless, 281 x 208 at 3, 31) made the active window and screens that
// record every key that reaches them. A running screen is driven by a
// ScreenDriver script.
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
    ScreenDriver::sendKey(key);
}

// A screen of class Base that records every key reaching it, after Base has
// handled it; some keys end it with their codes.
template<class Base>
class Recording : public Base
{
public:
    explicit Recording(QWidget *parent = Canvas::instance())
        : Base(parent)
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
        Base::softKeyPressed(key);
        if (onKey)
            onKey(key);
        if (exitCodes.contains(key))
            this->done(exitCodes.value(key));
    }
};

using RecordingScreen = Recording<ScreenBase>;

// The colour a soft key is filled with as it is drawn, taken inside its
// border, clear of its text and icon.
inline QColor softKeyFill(QWidget *key)
{
    return key->grab().toImage().pixelColor(3, 3);
}

// The canvas as at start-up: the active window, with a first screen that is
// only added and never runs.
struct Stage
{
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<RecordingScreen> bottom;

    // False when the canvas did not become the active window.
    bool open()
    {
        canvas = makeCanvas();
        if (!QTest::qWaitForWindowActive(canvas.get()))
            return false;
        bottom = std::make_unique<RecordingScreen>();
        canvas->addScreen(bottom.get());
        return true;
    }

    void close()
    {
        bottom.reset();
        canvas.reset();
    }
};

// The screen on top of the canvas's stack when it is a T (the chooser or the
// text entry screen a widget opened), otherwise null.
template<class T>
T *topScreen()
{
    const QList<ScreenBase *> screens = Canvas::instance()->screens();
    return screens.isEmpty() ? nullptr : dynamic_cast<T *>(screens.last());
}

} // namespace ScreenTest
