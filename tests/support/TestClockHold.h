#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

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
    // done rather than until a signal.
    void release()
    {
        for (QTimer *timer : m_clocks)
            timer->start();
        m_clocks.clear();
    }

private:
    QList<QTimer *> m_clocks;
    QList<QMetaObject::Connection> m_awaited;
    int m_arrived = 0;
};
