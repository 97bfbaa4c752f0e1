#pragma once

#include "WheelModeHelper.h"
#include "WheelTabable.h"

#include <QComboBox>

// A combo box worked by the encoder: in navigate mode the wheel moves the
// focus on; the push opens the entries as a full-screen list (ScreenComboMenu)
// and returns to navigate mode when the list closes. Its focus frame is red,
// grey without the focus.
class ComboBox : public QComboBox, public WheelTabable
{
    Q_OBJECT
    Q_INTERFACES(WheelTabable)

public:
    explicit ComboBox(QWidget *parent = nullptr);
    ~ComboBox() override;

    void setWheelMode(WheelTabable::WheelMode mode, bool locked) override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The style sheet of the focus frame in the current mode.
    QString focusedStyle() const;

    WheelModeHelper m_wheel;
};
