/*
 * No key reaches QTimeEdit's own handling, so typing cannot change the time.
 */
#include "TimeEdit.h"

#include <QKeyEvent>

TimeEdit::TimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
}

TimeEdit::~TimeEdit() = default;

void TimeEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        focusNextChild();
    event->accept();
}
