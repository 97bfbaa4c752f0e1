#include "SlideShowWidget.h"

#include "SlideShowWidgetPrivate.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

SlideShowWidget::SlideShowWidget(QWidget* parent)
    : QFrame(parent)
    , d(new SlideShowWidgetPrivate(this))
{
    connect(d, &SlideShowWidgetPrivate::currentIndexChanged, this, &SlideShowWidget::currentIndexChanged);
}

SlideShowWidget::~SlideShowWidget() = default;

void SlideShowWidget::setPixmaps(const QList<QPixmap>& pixmaps, int index)
{
    d->setPixmaps(pixmaps, index);
    updateGeometry();
}

void SlideShowWidget::setAnimationDuration(int msecs)
{
    d->setDuration(msecs);
}

void SlideShowWidget::setAnimationEasingCurve(const QEasingCurve& curve)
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
    return m_wheelMode;
}

void SlideShowWidget::setWheelMode(WheelTabable::WheelMode mode, bool locked)
{
    m_wheelMode = mode;
    m_locked = locked;
    update();
}

QSize SlideShowWidget::sizeHint() const
{
    return d->sizeHint();
}

void SlideShowWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (m_wheelMode == EditMode) {
        if (delta > 0)
            showNextImage();
        else
            showPrevImage();
    } else {
        if (delta > 0)
            focusNextChild();
        else
            focusPreviousChild();
    }
    event->accept();
}

void SlideShowWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_locked && event->key() == Qt::Key_Escape) {
        setWheelMode(m_wheelMode == NavigateMode ? EditMode : NavigateMode, false);
        if (m_wheelMode == NavigateMode)
            focusNextChild();
        event->accept();
    }
    // The base handling leaves the push unaccepted, so the screen still
    // receives it as its encoder key.
    QFrame::keyPressEvent(event);
}

void SlideShowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    d->paint(&painter, width());
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_wheelMode == EditMode ? Qt::blue : Qt::red, 2));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
