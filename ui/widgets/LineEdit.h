#pragma once

#include "WheelModeHelper.h"
#include "WheelTabable.h"

#include <QLineEdit>

// A one-line text field worked by the encoder: in navigate mode the wheel
// moves the focus on; the push opens the text entry screen, limited to the
// field's maximum length, and returns to navigate mode when it closes. Its
// focus frame is a red border, grey without the focus.
class LineEdit : public QLineEdit, public WheelTabable
{
public:
    explicit LineEdit(QWidget *parent = nullptr);
    ~LineEdit() override;

    void setWheelMode(WheelTabable::WheelMode mode, bool locked) override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The border of the focus frame in the current mode.
    void showFocusFrame();

    WheelModeHelper m_wheel;
};
