// The measurement link on its own, on a virtual clock, against a model of the
// board and of a line that cuts, drops, adds and garbles bytes.
#include "LinkHarness.h"

#include <QtTest>

class tst_MeasurementLinkFaults : public QObject
{
    Q_OBJECT
private slots:
    void cleanExchangeCompletesEachCommandWithOneSend();
};

// The harness itself: a request, its acknowledgement and answer on a clean
// line, then a stop whose second "Y" never comes and is resent on time.
void tst_MeasurementLinkFaults::cleanExchangeCompletesEachCommandWithOneSend()
{
    LinkHarness h;
    h.link.queue('H', 0, 0, 0, 0);
    QCOMPARE(h.sends.size(), 1);
    QCOMPARE(h.sends.first().bytes.toHex(), QByteArray("5b48000000004e5d"));
    h.advance(2);
    h.deliver("Y");
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsWaitingForAnswer);
    h.advance(300);
    h.deliver(QByteArray("[H\x01\x02\x03\x04", 6) + char('[' ^ 'H' ^ 1 ^ 2 ^ 3 ^ 4 ^ ']') + "]");
    QCOMPARE(h.answers.size(), 1);
    QCOMPARE(h.sends.last().bytes, QByteArray("Y"));
    QCOMPARE(h.link.state(), MeasurementBoardController::CommsIdle);

    h.link.queue('5', 0, 0, 0, 0);
    const qint64 sentAt = h.now();
    h.advance(1);
    h.deliver("Y");
    h.advance(1999);
    QCOMPARE(h.commandsSent().size(), 2);
    h.advance(1);
    QCOMPARE(h.commandsSent().size(), 3);
    QCOMPARE(h.commandsSent().last().at, sentAt + 2000 + 1);
    h.deliver("YY");
    QCOMPARE(h.confirmed, QVector<char>({ '5' }));
    QCOMPARE(h.linkDowns, 0);
    QCOMPARE(h.link.waitEndsAt(), qint64(-1));
}

QTEST_GUILESS_MAIN(tst_MeasurementLinkFaults)
#include "tst_measurementlinkfaults.moc"
