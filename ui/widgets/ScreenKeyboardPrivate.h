#pragma once

#include "ui_ScreenKeyboard.h"

#include <QFrame>

class StorableTextValidator;

// The content of the text entry screen: the text field above the virtual
// keyboard. The encoder's wheel events go to the text field, which has the
// focus; they are handed to the keyboard so that they move its highlight.
// Whatever a person adds to the field, from the keyboards, the clipboard, the
// X selection or a drop, keeps only the characters a record can store.
class ScreenKeyboardPrivate : public QFrame
{
public:
    explicit ScreenKeyboardPrivate(QWidget *parent = nullptr);
    ~ScreenKeyboardPrivate() override;

    void insert();
    void remove();
    void toggleShift();
    void toggleKeyboard();
    QString getText() const;
    void setText(const QString &text);
    void setTextMaxLength(int length);

    bool eventFilter(QObject *watched, QEvent *event) override;

    Ui_ScreenKeyboard ui;

private:
    // Owned by the field.
    StorableTextValidator *m_validator = nullptr;
};
