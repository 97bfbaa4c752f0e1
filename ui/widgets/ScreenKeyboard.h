#pragma once

#include "ScreenBase.h"

class ScreenKeyboardPrivate;

// The text entry screen: a text field above the wheel-driven virtual
// keyboard. The push or F1 appends the highlighted key, F2 deletes the last
// character, F3 switches the case and F4 the layout. exec() returns 0 when
// the green key accepted the text and 1 when the red key cancelled it.
class ScreenKeyboard : public ScreenBase
{
    Q_OBJECT

public:
    // What exec() returns.
    enum Result { Accepted = 0, Cancelled = 1 };

    explicit ScreenKeyboard(QWidget *parent = nullptr);
    ~ScreenKeyboard() override;

    void setTextMaxLength(int length);
    void setText(const QString &text);
    QString getText() const;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenKeyboardPrivate *d;
};
