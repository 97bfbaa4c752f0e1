/*
 * Moves the focus on at Escape and accepts every key without handing it to QDateEdit.
 */
#include "DateEdit.h"

#include <QKeyEvent>

DateEdit::DateEdit(QWidget *parent)
    : QDateEdit(parent)
{
}

DateEdit::~DateEdit() = default;

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        focusNextChild();
    event->accept();
}
