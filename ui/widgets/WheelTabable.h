#pragma once

#include <QtPlugin>

// The two modes of an encoder-aware input widget. In navigate mode the wheel
// moves the focus from widget to widget; the encoder push switches the focused
// widget into edit mode, where the wheel changes its value (or a full-screen
// chooser opens), and the next push returns to navigate mode.
class WheelTabable
{
public:
    // A fixed underlying type: a mode read from elsewhere may hold any value,
    // and the widgets handle one outside the two modes.
    enum WheelMode : int { NavigateMode = 0, EditMode = 1 };

    virtual ~WheelTabable() = default;

    // Puts the widget into the mode; while locked, the push does not toggle it.
    virtual void setWheelMode(WheelTabable::WheelMode mode, bool locked) = 0;
};

Q_DECLARE_INTERFACE(WheelTabable, "WheelTabable")
