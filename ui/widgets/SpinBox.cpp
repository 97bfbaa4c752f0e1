#include "SpinBox.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <QWheelEvent>

SpinBox::SpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setWheelMode(NavigateMode, false);
    setStyleSheet(QStringLiteral("QSpinBox { border-width: 2px; }"));
}

SpinBox::~SpinBox() = default;

void SpinBox::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    m_wheelMode = mode;
    m_locked = locked;
    if (mode == EditMode) {
        setReadOnly(false);
        lineEdit()->selectAll();
    } else {
        setReadOnly(true);
    }
    update();
}

void SpinBox::setAccelerationParameters(float threshold, float exponent)
{
    m_acceleration.setParameters(threshold, exponent);
}

void SpinBox::setIntervalSource(WheelAcceleration::IntervalSource source)
{
    m_acceleration.setIntervalSource(std::move(source));
}

void SpinBox::setSingleStep(int step)
{
    if (step == 0) {
        qWarning() << "SpinBox: a single step of 0 is refused, keeping" << singleStep();
        return;
    }
    QSpinBox::setSingleStep(step);
}

void SpinBox::snapToStep()
{
    // The step can still become 0 through the property system.
    if (singleStep() == 0)
        return;
    const int remainder = value() % singleStep();
    if (remainder != 0)
        setValue(value() - remainder);
}

void SpinBox::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (m_wheelMode != EditMode) {
        if (delta > 0)
            focusNextChild();
        else
            focusPreviousChild();
        event->accept();
        return;
    }
    int steps = m_acceleration.steps(delta / 120);
    if (event->modifiers() & Qt::ControlModifier)
        steps *= 10;
    stepBy(steps);
    event->accept();
}

void SpinBox::keyPressEvent(QKeyEvent* event)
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
    QSpinBox::keyPressEvent(event);
}

void SpinBox::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    lineEdit()->deselect();
}

void SpinBox::focusOutEvent(QFocusEvent* event)
{
    // A value that a form set off the step grid is snapped too.
    snapToStep();
    QSpinBox::focusOutEvent(event);
    setStyleSheet(QString());
}

void SpinBox::paintEvent(QPaintEvent*)
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    option.rect = rect();
    option.buttonSymbols = QAbstractSpinBox::NoButtons;
    option.stepEnabled = QAbstractSpinBox::StepNone;
    option.frame = false;

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(m_wheelMode == EditMode ? Qt::blue : Qt::red);
        const QRect edit = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
        const QRect frame = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxFrame, this);
        painter.drawRect(edit.adjusted(0, 0, -1, -1));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}
