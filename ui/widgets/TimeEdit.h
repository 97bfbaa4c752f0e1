#pragma once

#include <QTimeEdit>

// A time field worked by the encoder: the wheel steps the section under the
// cursor, the push moves on to the next widget. Every other key is swallowed,
// so the green and red keys and the push do not reach the screen while it has
// the focus.
class TimeEdit : public QTimeEdit
{
public:
    explicit TimeEdit(QWidget *parent = nullptr);
    ~TimeEdit() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
