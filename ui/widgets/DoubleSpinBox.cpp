#include "DoubleSpinBox.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <QWheelEvent>

#include <cmath>

DoubleSpinBox::DoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setWheelMode(NavigateMode, false);
    setStyleSheet(QStringLiteral("QDoubleSpinBox { border-width: 2px; }"));
}

DoubleSpinBox::~DoubleSpinBox() = default;

void DoubleSpinBox::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    m_wheelMode = mode;
    m_locked = locked;
    switch (mode) {
    case NavigateMode:
        setReadOnly(true);
        break;
    case EditMode:
        setReadOnly(false);
        lineEdit()->selectAll();
        break;
    default:
        qDebug() << "DoubleSpinBox::setWheelMode (default)";
        return;
    }
    update();
}

void DoubleSpinBox::setAccelerationParameters(float threshold, float exponent)
{
    m_acceleration.setParameters(threshold, exponent);
}

void DoubleSpinBox::setIntervalSource(WheelAcceleration::IntervalSource source)
{
    m_acceleration.setIntervalSource(std::move(source));
}

void DoubleSpinBox::setSingleStep(double step)
{
    if (step == 0.0) {
        qWarning() << "DoubleSpinBox: a single step of 0 is refused, keeping" << singleStep();
        return;
    }
    QDoubleSpinBox::setSingleStep(step);
}

void DoubleSpinBox::snapToStep()
{
    const double step = singleStep();
    if (step < 1.0)
        return;
    const double quotient = value() / step;
    const double fraction = quotient - std::trunc(quotient);
    if (fraction != 0.0)
        setValue(value() - step * fraction);
}

void DoubleSpinBox::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    switch (m_wheelMode) {
    case NavigateMode:
        if (delta > 0)
            focusNextChild();
        else
            focusPreviousChild();
        event->accept();
        break;
    case EditMode: {
        int steps = m_acceleration.steps(delta / 120);
        if (event->modifiers() & Qt::ControlModifier)
            steps *= 10;
        stepBy(steps);
        event->accept();
        break;
    }
    default:
        qDebug() << "DoubleSpinBox::wheelEvent (default)";
        break;
    }
}

void DoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!m_locked && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (m_wheelMode == EditMode)
            snapToStep();
        setWheelMode(m_wheelMode == EditMode ? NavigateMode : EditMode, false);
        if (m_wheelMode == NavigateMode)
            focusNextChild();
        event->accept();
    }
    // The base handling leaves the push unaccepted, so the screen still
    // receives it as its encoder key.
    QDoubleSpinBox::keyPressEvent(event);
}

void DoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusInEvent(event);
    lineEdit()->deselect();
}

void DoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusOutEvent(event);
    setStyleSheet(QString());
}

void DoubleSpinBox::paintEvent(QPaintEvent*)
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    option.rect = rect();
    option.buttonSymbols = QAbstractSpinBox::NoButtons;
    option.stepEnabled = QAbstractSpinBox::StepNone;
    option.frame = false;

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
    if (!hasFocus())
        return;
    painter.setBrush(Qt::NoBrush);
    switch (m_wheelMode) {
    case NavigateMode:
        painter.setPen(Qt::red);
        break;
    case EditMode:
        painter.setPen(Qt::blue);
        break;
    default:
        qDebug() << "DoubleSpinBox::paintEvent (default)";
        break;
    }
    const QRect edit = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    const QRect frame = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxFrame, this);
    painter.drawRect(edit.adjusted(0, 0, -1, -1));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}
