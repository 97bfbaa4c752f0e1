#pragma once

#include <QList>
#include <QPixmap>
#include <QVariantAnimation>

class QPainter;
class SlideShowWidget;

// The slide animation of a slide show: its value is the horizontal offset at
// which the current image is drawn. The same animation object serves every
// slide; the index moves when a slide ends.
class SlideShowWidgetPrivate : public QVariantAnimation
{
    Q_OBJECT

public:
    explicit SlideShowWidgetPrivate(SlideShowWidget *widget);
    ~SlideShowWidgetPrivate() override;

    void setPixmaps(const QList<QPixmap> &pixmaps, int index);
    void showNextImage();
    void showPrevImage();
    QSize sizeHint() const;
    void paint(QPainter *painter, int width);

signals:
    void currentIndexChanged(int index);

protected:
    void updateCurrentValue(const QVariant &value) override;

private slots:
    void finished();

private:
    // True when the current index names an image that can be shown.
    bool hasCurrentImage() const;
    // Starts a slide to the neighbouring image in the direction.
    void slide(QAbstractAnimation::Direction direction);

    SlideShowWidget *m_widget;
    int m_currentIndex = -1;
    QList<QPixmap> m_pixmaps;
};
