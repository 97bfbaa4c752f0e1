#pragma once

#include "Theme.h"

#include <QKeyEvent>
#include <QList>
#include <QTest>
#include <QWidget>

// A stand-in for the screen that holds a form: it records every key that the
// form's widgets leave unaccepted, as a screen would receive it.
class KeyRecorder : public QWidget
{
public:
    // With the look of the screens, so the form's widgets are drawn as on
    // the instrument.
    explicit KeyRecorder(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        Theme::apply(this);
    }
    QList<int> keys;
    int count(int key) const { return keys.count(key); }

    // Shows the form as the active window, as the screens are shown, so that
    // the keys reach it; false when it did not become active.
    bool showActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys.append(event->key());
        event->ignore();
    }
};
