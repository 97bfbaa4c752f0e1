#pragma once

#include "WheelTabable.h"

#include <QColor>
#include <QString>

class QKeyEvent;
class QWheelEvent;

// The navigate/edit mode that every WheelTabable widget keeps: the mode, the
// lock, which keys toggle it, where a toggle leads and the colour of the
// focus frame (red while navigating, blue while editing). Each widget draws
// the frame in its own way (a pen outline, a style-sheet border, a 2 px
// frame) and acts on the mode itself.
class WheelModeHelper
{
public:
    enum ToggleKeys {
        PushOnly,         // Escape, the encoder push
        PushReturnOrEnter // the spin boxes also take Return and Enter
    };
    // Where a toggle leads from a mode value outside the two modes.
    enum OtherModeToggle {
        OtherModeEntersEdit,    // like navigate mode
        OtherModeEntersNavigate // like edit mode (the slide show)
    };

    explicit WheelModeHelper(ToggleKeys keys = PushOnly, OtherModeToggle other = OtherModeEntersEdit);

    WheelTabable::WheelMode mode() const { return m_mode; }
    bool isEditing() const { return m_mode == WheelTabable::EditMode; }
    void set(WheelTabable::WheelMode mode, bool locked);

    // True when the key toggles the mode: a toggle key while not locked.
    bool isToggle(const QKeyEvent *event) const;
    // The mode a toggle switches to.
    WheelTabable::WheelMode toggled() const;

    // The focus frame: blue in edit mode, red otherwise.
    QColor frameColour() const;
    // The same as a style-sheet colour name.
    QString frameColourName() const;
    // The style-sheet border of a text field of this class (selector) with
    // the focus, in the current mode, and without the focus (grey).
    QString focusFrameStyleSheet(const QString &selector) const;
    static QString idleFrameStyleSheet(const QString &selector);

    // The direction a wheel event moves the focus in navigate mode: +1 to the
    // next widget for a positive delta, -1 to the previous one for 0 or less.
    static int focusDirection(const QWheelEvent *event);

private:
    WheelTabable::WheelMode m_mode = WheelTabable::NavigateMode;
    bool m_locked = false;
    ToggleKeys m_keys;
    OtherModeToggle m_other;
};
