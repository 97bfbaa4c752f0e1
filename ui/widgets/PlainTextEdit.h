#pragma once

#include "WheelModeHelper.h"
#include "WheelTabable.h"

#include <QPlainTextEdit>

// A multi-line text field worked by the encoder, like LineEdit: the push opens
// the text entry screen, limited to this field's own maximum length. In edit
// mode the wheel scrolls the text.
class PlainTextEdit : public QPlainTextEdit, public WheelTabable
{
public:
    explicit PlainTextEdit(QWidget *parent = nullptr);
    ~PlainTextEdit() override;

    void setWheelMode(WheelTabable::WheelMode mode, bool locked) override;
    void setMaxLength(int length);
    int getMaxLength() const;

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The border of the focus frame in the current mode.
    void showFocusFrame();

    WheelModeHelper m_wheel;
    // The text entry screen's own default, until the form sets a length.
    int m_maxLength = 32767;
};
