#include "ScreenBasePrivate.h"

#include "MessageWidget.h"
#include "Theme.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPropertyAnimation>

namespace {
const int SlideDuration = 200;
int slideDurationSet = 0;

// A slide of the panel between its place flush with the bottom edge of the
// screen and just below it; the caller starts it.
QPropertyAnimation *newSlide(QWidget *panel, const QSize &screen, bool up, QEasingCurve::Type curve)
{
    // A wrapped message takes the lines it needs at the screen's width, not
    // at the width its size hint guesses.
    const int panelHeight
        = qMax(panel->sizeHint().height(), panel->hasHeightForWidth() ? panel->heightForWidth(screen.width()) : 0);
    const QRect shown(0, screen.height() - panelHeight, screen.width(), panelHeight);
    const QRect below(0, screen.height(), screen.width(), panelHeight);
    auto *slide = new QPropertyAnimation(panel, "geometry", panel);
    slide->setDuration(slideDurationSet > 0 ? slideDurationSet : SlideDuration);
    slide->setEasingCurve(curve);
    slide->setStartValue(up ? below : shown);
    slide->setEndValue(up ? shown : below);
    return slide;
}
} // namespace

// Beside the slides it times, so that the duration has one home.
void ScreenBase::setSlideDuration(int ms)
{
    slideDurationSet = ms;
}

ScreenBasePrivate::ScreenBasePrivate(ScreenBase *screen)
    : QObject(screen)
    , screen(screen)
{
    ui.setupUi(screen);
    Theme::apply(screen);
    ui.mask->hide();
    // Created after the form so that it lies above title, content and soft keys.
    message = new MessageWidget(screen);
    message->hide();

    // A soft key's shortcut clicks the button 100 ms after the key went down
    // (as a touch does when the finger lifts). A panel opened or closed in
    // between, by the green key or by the program, must not receive a key
    // meant for the screen, nor the screen a key pressed on the panel.
    const QPushButton *buttons[] = { ui.buttonF1, ui.buttonF2, ui.buttonF3, ui.buttonF4 };
    for (int i = 0; i < 4; ++i)
        connect(buttons[i], &QPushButton::pressed, this, [this, i] { m_panelChangesAtPress[i] = m_panelChanges; });
    connect(ui.buttonF1, &QPushButton::clicked, this, &ScreenBasePrivate::buttonF1Pressed);
    connect(ui.buttonF2, &QPushButton::clicked, this, &ScreenBasePrivate::buttonF2Pressed);
    connect(ui.buttonF3, &QPushButton::clicked, this, &ScreenBasePrivate::buttonF3Pressed);
    connect(ui.buttonF4, &QPushButton::clicked, this, &ScreenBasePrivate::buttonF4Pressed);
}

ScreenBasePrivate::~ScreenBasePrivate() = default;

void ScreenBasePrivate::keyPressed(QKeyEvent *event)
{
    const int key = event->key();
    if (message->isHidden()) {
        if (key == Qt::Key_F6 && f6Enabled)
            screen->softKeyPressed(ScreenBase::F6);
        else if (key == Qt::Key_F7 && f7Enabled)
            screen->softKeyPressed(ScreenBase::F7);
        else if (key == Qt::Key_Escape && rotKeyEnabled)
            screen->softKeyPressed(ScreenBase::RotKey);
        return;
    }
    // A panel is open or still sliding down: only a green/red panel takes keys.
    if (messageKind != GreenRedMessage)
        return;
    if (key == Qt::Key_F6 && f6Enabled)
        answer(ScreenBase::GreenPressed);
    else if (key == Qt::Key_F7 && f7Enabled)
        answer(ScreenBase::RedPressed);
}

void ScreenBasePrivate::answer(int code)
{
    returnCode = code;
    hideMessage();
}

void ScreenBasePrivate::buttonF1Pressed()
{
    if (!clickMatchesPress(ScreenBase::F1))
        return;
    if (messageKind == NoMessage)
        screen->softKeyPressed(ScreenBase::F1);
}

void ScreenBasePrivate::buttonF2Pressed()
{
    if (!clickMatchesPress(ScreenBase::F2))
        return;
    if (messageKind == NoMessage)
        screen->softKeyPressed(ScreenBase::F2);
}

void ScreenBasePrivate::buttonF3Pressed()
{
    if (!clickMatchesPress(ScreenBase::F3))
        return;
    if (messageKind == NoMessage)
        screen->softKeyPressed(ScreenBase::F3);
    else if (messageKind == QuestionMessage)
        answer(ScreenBase::QuestionAnsweredF3);
}

void ScreenBasePrivate::buttonF4Pressed()
{
    if (!clickMatchesPress(ScreenBase::F4))
        return;
    switch (messageKind) {
    case NoMessage:
        screen->softKeyPressed(ScreenBase::F4);
        break;
    case StandardMessage:
        answer(ScreenBase::MessageAcknowledged);
        break;
    case QuestionMessage:
        answer(ScreenBase::QuestionAnsweredF4);
        break;
    case ProgressMessage:
        answer(ScreenBase::ProgressCancelled);
        break;
    default:
        break;
    }
}

bool ScreenBasePrivate::clickMatchesPress(ScreenBase::SoftKey key) const
{
    return m_panelChangesAtPress[key] == m_panelChanges;
}

void ScreenBasePrivate::restoreSavedFlags()
{
    f7Enabled = savedF7;
    f6Enabled = savedF6;
}

void ScreenBasePrivate::beginMessage(int kind)
{
    // A green/red panel that is replaced before it closed hands the green and
    // red key flags back, so that a missing label does not disable its key
    // for the rest of the screen's life.
    if (messageKind == GreenRedMessage)
        restoreSavedFlags();

    // A panel still sliding down must not hide the new one when its slide
    // ends. Its answer is still reported, from the event loop as always.
    for (const QPointer<QPropertyAnimation> &slide : qAsConst(m_slidesDown)) {
        if (!slide)
            continue;
        disconnect(slide, nullptr, this, nullptr);
        slide->stop();
        const auto code = ScreenBase::MessageReturnCode(returnCode);
        QMetaObject::invokeMethod(
            this, [this, code] { emit messageReturned(code); }, Qt::QueuedConnection);
    }
    m_slidesDown.clear();

    messageKind = kind;
    returnCode = ScreenBase::MessagePending;
    ++m_panelChanges;
}

void ScreenBasePrivate::slideUp(bool mask)
{
    message->show();
    message->setFocus();
    ui.mask->setVisible(mask);

    if (m_slideUp)
        m_slideUp->stop();
    m_slideUp = newSlide(message, screen->size(), true, QEasingCurve::Linear);
    m_slideUp->start(QAbstractAnimation::DeleteWhenStopped);
}

void ScreenBasePrivate::hideMessage()
{
    const bool wasGreenRed = messageKind == GreenRedMessage;
    if (messageKind != NoMessage)
        ++m_panelChanges;
    messageKind = NoMessage;
    if (wasGreenRed)
        restoreSavedFlags();

    // The slide up of a panel answered at once would fight the slide down.
    if (m_slideUp)
        m_slideUp->stop();
    QPropertyAnimation *slide = newSlide(message, screen->size(), false, QEasingCurve::InCubic);
    connect(slide, &QAbstractAnimation::finished, this, &ScreenBasePrivate::animationFinished);
    m_slidesDown.append(slide);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void ScreenBasePrivate::animationFinished()
{
    m_slidesDown.removeAll(qobject_cast<QPropertyAnimation *>(sender()));
    m_slidesDown.removeAll(nullptr);
    // Reported from the event loop, not from inside the animation's tick: a
    // screen that runs another screen on the answer (a settings page starting
    // its test) would otherwise hold every animation still, and the panels of
    // the screen it runs would never slide up. The panel goes in the same
    // turn as its answer, so that a key pressed once it is gone finds the
    // screen acting on the answer already; a panel opened in between stays.
    const auto code = ScreenBase::MessageReturnCode(returnCode);
    const int changes = m_panelChanges;
    QMetaObject::invokeMethod(
        this,
        [this, code, changes] {
            if (changes == m_panelChanges) {
                message->hide();
                ui.mask->hide();
            }
            emit messageReturned(code);
        },
        Qt::QueuedConnection);
}
