#include "SimulatedInstrument.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "SimulatedMeasurementOptions.h"
#include "TestRoot.h"

#include <QCommandLineParser>
#include <QFile>
#include <QtTest>

#include <memory>

using Measurement = SimulatedMeasurementMicrocontroller;

// The simulated measurement microcontroller takes a measuring time between
// acknowledging a reading request and answering it, as a board does, so that
// the program's reading loop runs at a board's pace; tests building the
// instrument themselves keep answers at once. Replies go out on the line of
// a live simulated instrument, where they are recorded as written.
class tst_SimulatedMeasuringTime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void readingsAreAnsweredAfterTheMeasuringTime_data();
    void readingsAreAnsweredAfterTheMeasuringTime();
    void readingIsTakenWhenTheMeasuringTimeEnds();
    void programOptionSetsTheMeasuringTime_data();
    void programOptionSetsTheMeasuringTime();
    void helpSaysWhatTheReadmeSays_data();
    void helpSaysWhatTheReadmeSays();

private:
    Measurement *measurement() const { return m_root->instrument()->measurementMicrocontroller(); }

    std::unique_ptr<TestRoot> m_root;
};

void tst_SimulatedMeasuringTime::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->startPeers());
    // What every test's instrument does unless told otherwise.
    QCOMPARE(measurement()->measuringTime(), 0);
}

void tst_SimulatedMeasuringTime::init()
{
    measurement()->setMeasuringTime(0);
    measurement()->clearFailures();
    measurement()->clearReplied();
    measurement()->deliver(Measurement::command('8', QByteArray("\0\0\x48\x43", 4))); // 200.0f
    QCOMPARE(measurement()->replied(), QByteArray("YY"));
    measurement()->clearReplied();
}

void tst_SimulatedMeasuringTime::readingsAreAnsweredAfterTheMeasuringTime_data()
{
    QTest::addColumn<int>("measuringTime");
    QTest::addColumn<char>("commandId");
    QTest::addColumn<char>("dataByte");
    QTest::addColumn<bool>("waits");

    QTest::newRow("RMS, no measuring time") << 0 << '6' << '\x02' << false;
    QTest::newRow("RMS") << 150 << '6' << '\x02' << true;
    QTest::newRow("HF leakage current") << 150 << '6' << '\x01' << true;
    QTest::newRow("peaks") << 150 << 'A' << '\0' << true;
    QTest::newRow("crest factor") << 150 << '9' << '\0' << true;
    // Nothing to measure: status, version and settings are answered at once.
    QTest::newRow("calibration status") << 150 << 'E' << '\0' << false;
    QTest::newRow("hardware status") << 150 << 'H' << '\0' << false;
    QTest::newRow("version") << 150 << 'V' << '\0' << false;
    QTest::newRow("on period") << 150 << 'N' << '\0' << false;
}

void tst_SimulatedMeasuringTime::readingsAreAnsweredAfterTheMeasuringTime()
{
    QFETCH(int, measuringTime);
    QFETCH(char, commandId);
    QFETCH(char, dataByte);
    QFETCH(bool, waits);

    measurement()->setMeasuringTime(measuringTime);
    const QByteArray answer = commandId == 'N' ? QByteArray("Y") : measurement()->answerPacket(commandId, dataByte);
    measurement()->deliver(Measurement::command(commandId, QByteArray(1, dataByte)));
    // The acknowledgement goes out as the request is taken.
    QCOMPARE(measurement()->replied(), waits ? QByteArray("Y") : "Y" + answer);
    QTRY_COMPARE(measurement()->replied(), "Y" + answer);
}

void tst_SimulatedMeasuringTime::readingIsTakenWhenTheMeasuringTimeEnds()
{
    // The ESU is keyed while the request is taken and no longer when the
    // measuring ends: the answer holds what was measured then.
    // Shared with the board, which asks it at every later command too.
    const auto keyed = std::make_shared<bool>(true);
    measurement()->setKeyedBy([keyed] { return *keyed; });
    measurement()->setMeasuringTime(150);
    const QByteArray keyedAnswer = measurement()->answerPacket('6', '\x02');
    measurement()->deliver(Measurement::command('6', QByteArray(1, '\x02')));
    *keyed = false;
    const QByteArray unkeyedAnswer = measurement()->answerPacket('6', '\x02');
    QVERIFY(keyedAnswer != unkeyedAnswer);
    QTRY_COMPARE(measurement()->replied(), "Y" + unkeyedAnswer);
}

void tst_SimulatedMeasuringTime::programOptionSetsTheMeasuringTime_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("measuringTime");

    const QString refused = QStringLiteral("--measuring-time needs a whole number of ms from 0 to 10000");
    QTest::newRow("none: a board's pace") << QStringList() << QString() << 100;
    QTest::newRow("at once") << QStringList { "--measuring-time", "0" } << QString() << 0;
    QTest::newRow("slower") << QStringList { "--measuring-time", "400" } << QString() << 400;
    QTest::newRow("past the program's time-out") << QStringList { "--measuring-time", "10000" } << QString() << 10000;
    QTest::newRow("negative") << QStringList { "--measuring-time", "-1" } << refused << 7;
    QTest::newRow("too long") << QStringList { "--measuring-time", "10001" } << refused << 7;
    QTest::newRow("not a whole number") << QStringList { "--measuring-time", "0.5" } << refused << 7;
    QTest::newRow("not a number") << QStringList { "--measuring-time", "slow" } << refused << 7;
}

void tst_SimulatedMeasuringTime::programOptionSetsTheMeasuringTime()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(int, measuringTime);

    QCommandLineParser parser;
    const SimulatedMeasurementOptions options;
    options.addTo(parser);
    QVERIFY2(parser.parse(QStringList { "vxd-simulator" } + arguments), qPrintable(parser.errorText()));
    Measurement board;
    board.setMeasuringTime(7);
    QString message;
    QCOMPARE(options.apply(parser, board, message), error.isEmpty());
    QCOMPARE(message, error);
    // A refused value leaves the board as it was.
    QCOMPARE(board.measuringTime(), measuringTime);
}

void tst_SimulatedMeasuringTime::helpSaysWhatTheReadmeSays_data()
{
    QTest::addColumn<QString>("claim");

    QTest::newRow("a graph step's two answers")
        << "A graph step must get its RMS and its peak answer, each read 20 ms after its last byte, within one on "
           "period less the start delay, or it is measured again; a step with no point after three on periods "
           "ends the test with \"Communication Failure\".";
    QTest::newRow("the measured limits of a graph sweep")
        << "As measured, a 10-point sweep at 2 s on gets every point with a measuring time up to 860 ms and no "
           "point from 880 ms on; at the manual default of 3 s on, every point up to 1360 ms and none from "
           "1380 ms on. In between, a point now and then needs another on period or the sweep fails part way, "
           "and a busy machine can move these limits.";
    QTest::newRow("three answers after a lost reply")
        << "After a lost reply, every later phase drops its first answer of that kind until the line has been "
           "quiet for 2.5 s, so a graph step then needs three answers within its on time less the start delay, "
           "not two.";
    QTest::newRow("a start delay as long as the on time")
        << "A start delay not shorter than the on time measures nothing: a continuous test then runs its whole "
           "test time and fails with no reading.";
    QTest::newRow("an old answer after a pause")
        << "after a pause of 2.5 s or more (Hold and release, a stop and a new start), an answer to a request "
           "from before the pause can be taken for the new on period";
}

// vxd-simulator --help for --measuring-time says what the README says of a
// slower board, in the same words, and nothing the README no longer says.
void tst_SimulatedMeasuringTime::helpSaysWhatTheReadmeSays()
{
    QFETCH(QString, claim);

    QCommandLineParser parser;
    SimulatedMeasurementOptions().addTo(parser);
    const QString help = parser.helpText().simplified();
    QFile readmeFile(QStringLiteral(VXD_SOURCE_DIR "/README.md"));
    QVERIFY2(readmeFile.open(QIODevice::ReadOnly), qPrintable(readmeFile.fileName()));
    const QString readme = QString::fromUtf8(readmeFile.readAll()).simplified();

    QVERIFY2(readme.contains(claim), qPrintable("the README no longer says: " + claim));
    QVERIFY2(help.contains(claim), qPrintable("--help does not say: " + claim + "\n" + help));
    QVERIFY(!help.contains(QStringLiteral("cannot hold two answers")));
    QVERIFY(!help.contains(QStringLiteral("slower than half")));
}

QTEST_GUILESS_MAIN(tst_SimulatedMeasuringTime)
#include "tst_simulatedmeasuringtime.moc"
