/*
 * Animates a horizontal offset and draws the images side by side from it. slide() sets the offset
 * range and starts the animation, updateCurrentValue() asks the widget to repaint at each new
 * value, and paint() reads that value. The index stays put during a slide; finished() moves it and
 * then reports it.
 */
#include "SlideShowWidgetPrivate.h"

#include "SlideShowWidget.h"
#include "UiLog.h"

#include <QPainter>

SlideShowWidgetPrivate::SlideShowWidgetPrivate(SlideShowWidget *widget)
    : QVariantAnimation(widget)
    , m_widget(widget)
{
    connect(this, &QAbstractAnimation::finished, this, &SlideShowWidgetPrivate::finished);
}

SlideShowWidgetPrivate::~SlideShowWidgetPrivate() = default;

void SlideShowWidgetPrivate::setPixmaps(const QList<QPixmap> &pixmaps, int index)
{
    // The index is stored unchecked; hasCurrentImage() keeps slide() and paint() from using one
    // outside the list.
    m_pixmaps = pixmaps;
    m_currentIndex = index;
}

bool SlideShowWidgetPrivate::hasCurrentImage() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_pixmaps.size();
}

void SlideShowWidgetPrivate::showNextImage()
{
    slide(QAbstractAnimation::Forward);
}

void SlideShowWidgetPrivate::showPrevImage()
{
    slide(QAbstractAnimation::Backward);
}

void SlideShowWidgetPrivate::slide(QAbstractAnimation::Direction direction)
{
    // Without an image at the index there is nothing to slide from; starting
    // anyway would move the index through an empty or foreign list.
    if (!hasCurrentImage())
        return;
    setDirection(direction);
    setStartValue(0);
    setEndValue(-m_pixmaps.at(m_currentIndex).width());
    start();
}

QSize SlideShowWidgetPrivate::sizeHint() const
{
    if (m_pixmaps.isEmpty())
        return QSize(-1, -1);
    QSize size(0, 0);
    for (const QPixmap &pixmap : m_pixmaps)
        size = size.expandedTo(pixmap.size());
    return size;
}

void SlideShowWidgetPrivate::paint(QPainter *painter, int width)
{
    if (!hasCurrentImage())
        return;
    int x = state() == QAbstractAnimation::Stopped ? 0 : currentValue().toInt();
    int index = m_currentIndex;
    // Fills the width from the current image on: at x = -50, with images 200 wide and a widget 300
    // wide, images are drawn at -50 and 150, and 350 ends the loop.
    while (x < width) {
        const QPixmap &pixmap = m_pixmaps.at(index);
        // An image without width would never move the position on.
        if (pixmap.width() <= 0)
            break;
        painter->drawPixmap(x, 0, pixmap);
        x += pixmap.width();
        index = (index + 1) % m_pixmaps.size();
    }
}

void SlideShowWidgetPrivate::updateCurrentValue(const QVariant &)
{
    m_widget->update();
}

void SlideShowWidgetPrivate::finished()
{
    qCDebug(lcUi) << "finished : " << m_currentIndex;
    if (m_pixmaps.isEmpty())
        return;
    if (direction() == QAbstractAnimation::Forward)
        ++m_currentIndex;
    else
        --m_currentIndex;
    // The list is a ring: with three images, 2 goes forward to 3 and becomes 0, and 0 goes back to
    // -1 and becomes 2.
    if (m_currentIndex >= m_pixmaps.size())
        m_currentIndex = 0;
    else if (m_currentIndex < 0)
        m_currentIndex = m_pixmaps.size() - 1;
    qCDebug(lcUi) << m_currentIndex;
    m_widget->update();
    emit currentIndexChanged(m_currentIndex);
}
