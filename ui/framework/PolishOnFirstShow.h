#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QWidget;

// Holds back the style's polish of some widgets inside a hidden panel until
// the panel is shown for the first time. A style sheet that names an image
// loads it when it polishes the widget, and the first image a process loads
// makes it load every image format plug-in: a panel that exists with every
// screen but is seldom shown would pay that on the first screen's first
// paint. The widgets are polished as soon as the panel shows, before it is
// painted; one whose style sheet is set in between is polished then.
class PolishOnFirstShow : public QObject
{
public:
    // Parented to the panel; watches it and the given widgets inside it.
    PolishOnFirstShow(QWidget *panel, const QVector<QWidget *> &widgets);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    QWidget *m_panel = nullptr;
    QVector<QPointer<QWidget>> m_widgets;
    bool m_released = false;
};
