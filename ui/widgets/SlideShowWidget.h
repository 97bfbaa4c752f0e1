#pragma once

#include "WheelModeHelper.h"
#include "WheelTabable.h"

#include <QFrame>
#include <QList>
#include <QPixmap>

class QEasingCurve;
class SlideShowWidgetPrivate;

// Shows one image of a list at a time and slides to the neighbouring image.
// In edit mode each wheel event slides one image; in navigate mode the wheel
// moves the focus on; the encoder push toggles the mode.
class SlideShowWidget : public QFrame, public WheelTabable
{
    Q_OBJECT
    Q_INTERFACES(WheelTabable)

public:
    explicit SlideShowWidget(QWidget *parent = nullptr);
    ~SlideShowWidget() override;

    void setPixmaps(const QList<QPixmap> &pixmaps, int index);
    void setAnimationDuration(int msecs);
    void setAnimationEasingCurve(const QEasingCurve &curve);

    void showNextImage();
    void showPrevImage();

    WheelTabable::WheelMode getWheelMode() const;
    void setWheelMode(WheelTabable::WheelMode mode, bool locked) override;

    QSize sizeHint() const override;

signals:
    void currentIndexChanged(int index);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SlideShowWidgetPrivate *d;
    // Any mode but navigate mode toggles back to it.
    WheelModeHelper m_wheel { WheelModeHelper::PushOnly, WheelModeHelper::OtherModeEntersNavigate };
};
