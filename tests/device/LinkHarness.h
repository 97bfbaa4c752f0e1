#pragma once

#include "MeasurementBoardController.h"
#include "MeasurementLink.h"
#include "MeasurementLinkOwner.h"

#include <QByteArray>
#include <QTimer>
#include <QVector>

#include <functional>

// MeasurementLink on its own, on a virtual clock: the owner records what the
// link reports and plays the controller's part (nextCommandDue() sends the
// head at once, linkDown() resets and fails the link), and advance() fires
// the retry the answer timer would when the clock reaches the wait's end, and
// the end of a burst when the line has been quiet. The timers are never run,
// so a case plays seconds of a line's timing in no time at all.
//
//     LinkHarness h;
//     h.link.queue('H', 0, 0, 0, 0);   // goes out at once, at 0 ms
//     h.advance(2);
//     h.deliver("Y");                  // collected, not read yet
//     h.quiet();                       // the burst has ended and is read
//     h.advance(1000);                 // no resend: the answer wait runs
//     QCOMPARE(h.sends.size(), 1);
class LinkHarness : public MeasurementLinkOwner
{
public:
    // What made the link send: the head of the queue going out, the wait
    // running out (a resend), or bytes it received (the host's "Y"/"N" to an
    // answer, or a resend at once on a refusal).
    enum class Cause { Head, TimeOut, Reply };
    struct Sent
    {
        qint64 at = 0;
        QByteArray bytes;
        Cause cause = Cause::Reply;
    };

private:
    // Built before the link, which holds them.
    QTimer m_answerTimer;
    QTimer m_commandTimer;
    QTimer m_burstTimer;
    qint64 m_now = 0;
    Cause m_cause = Cause::Reply;

public:
    LinkHarness()
        : link(*this, &m_answerTimer, &m_commandTimer, &m_burstTimer)
    {
        link.setClock([this] { return m_now; });
        link.setTimeouts(MeasurementBoardController::Timeouts());
    }

    qint64 now() const { return m_now; }

    // Moves the clock on by ms, firing endBurst() at each burst's end and
    // retry() at each wait's end on the way, in the order of their times (a
    // resend starts a new wait, which may end within ms too). A burst's end
    // that falls on a wait's end comes first, as its bytes arrived before.
    void advance(qint64 ms) { advanceTo(m_now + ms); }
    void advanceTo(qint64 at)
    {
        for (;;) {
            const qint64 wait = link.waitEndsAt();
            const qint64 burst = link.burstEndsAt();
            const qint64 hold = link.holdEndsAt();
            const bool waitDue = wait >= 0 && wait <= at;
            const bool burstDue = burst >= 0 && burst <= at;
            const bool holdDue = hold >= 0 && hold <= at && (!waitDue || hold < wait) && (!burstDue || hold < burst);
            if (holdDue) {
                // The command timer: the held head goes out.
                m_now = qMax(m_now, hold);
                nextCommandDue();
                continue;
            }
            if (!waitDue && !burstDue)
                break;
            if (burstDue && (!waitDue || burst <= wait)) {
                m_now = qMax(m_now, burst);
                link.endBurst();
                continue;
            }
            m_now = qMax(m_now, wait);
            m_cause = Cause::TimeOut;
            link.retry();
            m_cause = Cause::Reply;
            if (afterRetry)
                afterRetry();
        }
        m_now = qMax(m_now, at);
    }

    // The program is busy until at: the clock moves on, but no timer fires
    // and nothing is read meanwhile. What fell due fires on the next
    // advanceTo(), at the clock's time then.
    void busyUntil(qint64 at) { m_now = qMax(m_now, at); }

    // The bytes reach the link now, as one read of the line.
    void deliver(const QByteArray &bytes) { link.receive(bytes); }
    // The line stays quiet until the burst being collected has been read.
    void quiet()
    {
        if (link.burstEndsAt() >= 0)
            advanceTo(link.burstEndsAt());
    }
    // One burst: the bytes in one read, then a quiet line.
    void deliverBurst(const QByteArray &bytes)
    {
        deliver(bytes);
        quiet();
    }

    // The commands sent so far, host's "Y"/"N" to answers left out.
    QVector<Sent> commandsSent() const
    {
        QVector<Sent> commands;
        for (const Sent &s : sends) {
            if (s.bytes.size() > 1)
                commands.append(s);
        }
        return commands;
    }

    MeasurementLink link;

    // What the link reported, in order.
    QVector<Sent> sends;
    QVector<char> confirmed;
    QVector<float> loads;
    int settled = 0;
    QVector<QByteArray> answers;
    int linkDowns = 0;

    // Runs after each retry that advance() fires: a test checks its
    // properties there too.
    std::function<void()> afterRetry;
    // Plays the serial driver: hands the link, through deliver(), the bytes
    // it holds now. Unset, it holds none.
    std::function<void()> driverHolds;

    // MeasurementLinkOwner
    void sendToBoard(const QByteArray &bytes) override { sends.append({ m_now, bytes, m_cause }); }
    void readPendingInput() override
    {
        if (driverHolds)
            driverHolds();
    }
    void nextCommandDue() override
    {
        // Also reached from a retry or a receive that completed the command
        // before: the head goes out for its own sake.
        const Cause outer = m_cause;
        m_cause = Cause::Head;
        link.sendHead();
        m_cause = outer;
    }
    void commandConfirmed(char id) override { confirmed.append(id); }
    void loadConfirmed(float load) override { loads.append(load); }
    void loadSettled() override { ++settled; }
    void answerReceived(const QByteArray &packet) override { answers.append(packet); }
    void linkDown() override
    {
        ++linkDowns;
        link.reset();
        link.giveUpOwed();
        link.fail();
    }
};
