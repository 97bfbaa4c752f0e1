/*
 * Turns soft keys into calls on the content widget, which holds the text field and the virtual
 * keyboard. The text and its length limit pass straight through to that widget, and F6 or F7 ends
 * the screen with a result code.
 */
#include "ScreenKeyboard.h"

#include "ScreenKeyboardPrivate.h"

ScreenKeyboard::ScreenKeyboard(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenKeyboardPrivate(this))
{
    setScreenWidget(d);
    setSoftKeyText(F1, tr("Insert", "Key to insert a character"));
    setSoftKeyText(F2, tr("Delete", "Key that removes a character"));
    setSoftKeyText(F3, tr("Shift", "Key that toggles between upper and lower case keyboard"));
    setSoftKeyText(F4, tr("Keyboard", "Key that toggles between alpabet and qwerty keyboards"));
}

ScreenKeyboard::~ScreenKeyboard() = default;

void ScreenKeyboard::setTextMaxLength(int length)
{
    d->setTextMaxLength(length);
}

void ScreenKeyboard::setText(const QString &text)
{
    d->setText(text);
}

QString ScreenKeyboard::getText() const
{
    return d->getText();
}

void ScreenKeyboard::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case RotKey:
        d->insert();
        break;
    case F2:
        d->remove();
        break;
    case F3:
        d->toggleShift();
        break;
    case F4:
        d->toggleKeyboard();
        break;
    case F6:
        done(Accepted);
        break;
    // Cancelling does not clear the text, so getText() still returns it; the opener has to check
    // the result.
    case F7:
        done(Cancelled);
        break;
    default:
        break;
    }
}
