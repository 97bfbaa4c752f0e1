#include "ScreenKeyboardPrivate.h"

#include <QCoreApplication>
#include <QEvent>

ScreenKeyboardPrivate::ScreenKeyboardPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    ui.lineEdit->installEventFilter(this);
}

ScreenKeyboardPrivate::~ScreenKeyboardPrivate() = default;

void ScreenKeyboardPrivate::insert()
{
    // The cursor may stand where the layout has no key (past the end of a
    // shorter row); then there is nothing to insert.
    const QChar key = ui.virtualKeyboard->getCurrentKey();
    if (key.isNull())
        return;
    const QString text = ui.lineEdit->text();
    if (text.length() >= ui.lineEdit->maxLength())
        return;
    ui.lineEdit->setText(text + key);
}

void ScreenKeyboardPrivate::remove()
{
    QString text = ui.lineEdit->text();
    text.chop(1);
    ui.lineEdit->setText(text);
}

void ScreenKeyboardPrivate::toggleShift()
{
    ui.virtualKeyboard->toggleShift();
}

void ScreenKeyboardPrivate::toggleKeyboard()
{
    ui.virtualKeyboard->toggleKeyboard();
}

QString ScreenKeyboardPrivate::getText() const
{
    return ui.lineEdit->text();
}

void ScreenKeyboardPrivate::setText(const QString &text)
{
    ui.lineEdit->setText(text);
}

void ScreenKeyboardPrivate::setTextMaxLength(int length)
{
    ui.lineEdit->setMaxLength(length);
}

bool ScreenKeyboardPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.lineEdit && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(ui.virtualKeyboard, event);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
