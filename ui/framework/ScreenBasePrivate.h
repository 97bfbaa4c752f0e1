#pragma once

#include "ScreenBase.h"
#include "ui_ScreenBase.h"

#include <QList>
#include <QObject>
#include <QPointer>

class MessageWidget;
class QEventLoop;
class QKeyEvent;
class QPropertyAnimation;

// The state of a screen: its form, the loop of a running exec(), the message
// panel and the enable flags of the keys that arrive as key events.
class ScreenBasePrivate : public QObject
{
    Q_OBJECT
public:
    enum MessageKind {
        NoMessage = 0,
        StandardMessage = 1,
        QuestionMessage = 2,
        GreenRedMessage = 3,
        ProgressMessage = 4
    };

    explicit ScreenBasePrivate(ScreenBase *screen);
    ~ScreenBasePrivate() override;

    void keyPressed(QKeyEvent *event);
    void answer(int code);

    // Prepares the panel for a new message of the given kind.
    void beginMessage(int kind);
    void slideUp(bool mask);
    void hideMessage();

    Ui_ScreenBase ui;
    ScreenBase *screen;
    QEventLoop *loop = nullptr;
    MessageWidget *message = nullptr;
    int messageKind = NoMessage;
    int returnCode = ScreenBase::MessageAcknowledged;
    bool f6Enabled = true;
    bool f7Enabled = true;
    bool savedF6 = true;
    bool savedF7 = true;
    bool rotKeyEnabled = true;

signals:
    void messageReturned(ScreenBase::MessageReturnCode code);

private slots:
    void buttonF1Pressed();
    void buttonF2Pressed();
    void buttonF3Pressed();
    void buttonF4Pressed();
    void animationFinished();

private:
    void restoreSavedFlags();
    // Whether the click of a soft key belongs to the panel state in which the
    // key went down.
    bool clickMatchesPress(ScreenBase::SoftKey key) const;

    QPointer<QPropertyAnimation> m_slideUp;
    // Counts the panels opened and closed; a soft key remembers the count at
    // which it went down (F1 to F4).
    int m_panelChanges = 0;
    int m_panelChangesAtPress[4] = { 0, 0, 0, 0 };
    QList<QPointer<QPropertyAnimation>> m_slidesDown;
};
