#pragma once

#include "ui_ScreenKeyboard.h"

#include <QFrame>

// The content of the text entry screen: the text field above the virtual
// keyboard. The encoder's wheel events go to the text field, which has the
// focus; they are handed to the keyboard so that they move its highlight.
// Text typed on a PC keyboard (keys, input-method commits, the paste key)
// reaches the field with only the characters a record can store.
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

    // Records hold ISO 8859-1 text (the codec writes '?' for anything else), and a control code is no text.
    static bool isStorable(QChar c);

    Ui_ScreenKeyboard ui;
};
