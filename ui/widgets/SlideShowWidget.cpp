/*
 * Lets the encoder page through images and outlines the widget while it has the focus. The image
 * list, the index and the running slide live in the animation object d, which paints with this
 * widget's painter and calls its update() for each new offset. m_wheel decides whether a wheel
 * event slides an image or moves the focus.
 */
#include "SlideShowWidget.h"

#include "SlideShowWidgetPrivate.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

SlideShowWidget::SlideShowWidget(QWidget *parent)
    : QFrame(parent)
    , d(new SlideShowWidgetPrivate(this))
{
    connect(d, &SlideShowWidgetPrivate::currentIndexChanged, this, &SlideShowWidget::currentIndexChanged);
}

SlideShowWidget::~SlideShowWidget() = default;

void SlideShowWidget::setPixmaps(const QList<QPixmap> &pixmaps, int index)
{
    d->setPixmaps(pixmaps, index);
    // sizeHint() is computed from the images, so the layout has to ask for it again.
    updateGeometry();
}

void SlideShowWidget::setAnimationDuration(int msecs)
{
    d->setDuration(msecs);
}

void SlideShowWidget::setAnimationEasingCurve(const QEasingCurve &curve)
{
    d->setEasingCurve(curve);
}

void SlideShowWidget::showNextImage()
{
    d->showNextImage();
}

void SlideShowWidget::showPrevImage()
{
    d->showPrevImage();
}

WheelTabable::WheelMode SlideShowWidget::getWheelMode() const
{
    return m_wheel.mode();
}

void SlideShowWidget::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    m_wheel.set(mode, locked);
    // The frame colour depends on the mode.
    update();
}

QSize SlideShowWidget::sizeHint() const
{
    return d->sizeHint();
}

void SlideShowWidget::wheelEvent(QWheelEvent *event)
{
    const bool forward = WheelModeHelper::focusDirection(event) > 0;
    if (m_wheel.isEditing()) {
        if (forward)
            showNextImage();
        else
            showPrevImage();
    } else {
        if (forward)
            focusNextChild();
        else
            focusPreviousChild();
    }
    event->accept();
}

void SlideShowWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_wheel.isToggle(event)) {
        setWheelMode(m_wheel.toggled(), false);
        if (m_wheel.mode() == NavigateMode)
            focusNextChild();
        event->accept();
    }
    // The base handling leaves the push unaccepted, so the screen still
    // receives it as its encoder key.
    QFrame::keyPressEvent(event);
}

void SlideShowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    d->paint(&painter, width());
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_wheel.frameColour(), 2));
        // Drawn after the images so that it lies on top; drawRect() reaches one pixel beyond the
        // given width and height, hence the -1.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
