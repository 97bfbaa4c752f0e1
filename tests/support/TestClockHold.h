#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Holds a running screen's one-second test clock until the readings a test
// checks have arrived. A step of one or two seconds is the quickest way to
// "Test Complete", but on a loaded machine the simulated board's first
// answers can come later than that, and the test would judge a step that
// never saw a reading. The clock starts again, from nought, once every
// awaited signal has come at least once.
class TestClockHold : public QObject
{
public:
    // Stops the screen's running one-second timers (the test clock); call it
    // right after the screen's construction, before it is run.
    explicit TestClockHold(QObject *screen)
    {
        for (QTimer *timer : screen->findChildren<QTimer *>())
            if (timer->isActive() && timer->interval() == 1000) {
                timer->stop();
                m_clocks << timer;
            }
    }

    // One more signal that must come before the clock runs again.
    template<class Sender, class Signal>
    TestClockHold &until(Sender *sender, Signal signal)
    {
        const int index = m_awaited.size();
        m_awaited << connect(sender, signal, this, [this, index] {
            disconnect(m_awaited.at(index));
            if (++m_arrived == m_awaited.size())
                release();
        });
        return *this;
    }

    // Whether a clock was found to hold: a screen that did not start its
    // test has none.
    bool holding() const { return !m_clocks.isEmpty(); }

    // Lets the clock run; for a test that holds it until its own checks are
    // done rather than until a signal. A screen that has gone meanwhile has
    // no clock to start.
    void release()
    {
        for (QTimer *timer : qAsConst(m_clocks))
            if (timer)
                timer->start();
        m_clocks.clear();
    }

private:
    QList<QPointer<QTimer>> m_clocks;
    QList<QMetaObject::Connection> m_awaited;
    int m_arrived = 0;
};

// Holds the test clock of every running screen of class Screen that another
// screen opens (a settings page's START, a sequence step) while it lives.
// Such a screen starts its clock in its constructor and is shown by its
// exec() right after, with no turn of the event loop in between: held when
// it is shown, its clock has not ticked yet. setUp names the signals each
// hold awaits (TestClockHold::until()); a hold that awaits none keeps the
// clock stopped until the screen closes.
template<class Screen>
class TestClockHoldOnShow : public QObject
{
public:
    explicit TestClockHoldOnShow(std::function<void(TestClockHold &)> setUp = {})
        : m_setUp(std::move(setUp))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // The screens held so far.
    int held() const { return m_held; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !watched->property(HeldProperty).toBool()
            && dynamic_cast<Screen *>(watched)) {
            watched->setProperty(HeldProperty, true);
            // Goes with the screen: it holds the screen's timers.
            auto *hold = new TestClockHold(watched);
            hold->setParent(watched);
            if (m_setUp)
                m_setUp(*hold);
            ++m_held;
        }
        return false;
    }

private:
    static constexpr const char *HeldProperty = "testClockHeld";
    std::function<void(TestClockHold &)> m_setUp;
    int m_held = 0;
};
