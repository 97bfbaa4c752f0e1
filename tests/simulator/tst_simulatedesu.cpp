/*
 * Tests a voltage source behind an inner resistance at three levels: the readings SimulatedEsu
 * works out for a load, the answer packets in which the simulated microcontroller passes them on,
 * and the command line options that set the model. The first two levels are compared with numbers
 * worked out beforehand, within a small tolerance because readings and packets hold floats. In the
 * packet tests a load command has to be delivered first, since the answers depend on the load last
 * set. Each test function builds its own objects, so no settings carry over from one row or test
 * to the next.
 */
#include "SimulatedEsu.h"
#include "SimulatedEsuOptions.h"
#include "SimulatedMeasurementMicrocontroller.h"

#include <QCommandLineParser>
#include <QtEndian>
#include <QtTest>

// The simulated ESU behind the instrument's load: its readings against the
// model's formulas worked by hand, and the measurement microcontroller's
// answers that carry them.
class tst_SimulatedEsu : public QObject
{
    Q_OBJECT
private slots:
    void readingFollowsLoadAndSettings_data();
    void readingFollowsLoadAndSettings();
    void noiseIsSeededAndKeepsReadingsConsistent();
    void answersCarryTheReadingsOfTheLoadSet();
    void fixedReadingsReplaceTheEsuUntilReleased();
    void programOptionsSetTheEsu_data();
    void programOptionsSetTheEsu();
};

namespace {

// The fixed part covers expected values at or near 0, the relative part the rounding of large
// ones: 0 may be off by 0.001, 1732.0508 by about 0.018. A NaN compares false and so fails.
bool near(float actual, double expected)
{
    return qAbs(double(actual) - expected) <= 1e-3 + 1e-5 * qAbs(expected);
}

// A macro, so that a failure returns from the test function itself and names its line and
// expression. The actual value is evaluated twice: a reading with noise has to be stored first, or
// the value in the message would not be the one tested.
#define COMPARE_NEAR(actual, expected)                                                                                 \
    QVERIFY2(near(actual, expected),                                                                                   \
             qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg(double(actual)).arg(expected)))

// The values follow two leading bytes, four bytes each, so the third starts at byte 10. The packet
// must hold at least 2 + 4 * count bytes: 14 for three values, 18 for four.
QVector<float> floatsOf(const QByteArray &packet, int count)
{
    QVector<float> values;
    for (int i = 0; i < count; ++i)
        values << qFromLittleEndian<float>(packet.constData() + 2 + 4 * i);
    return values;
}

QByteArray loadData(float ohms)
{
    // Made four bytes long at once, because qToLittleEndian writes into the memory it is given and
    // does not enlarge the array.
    QByteArray data(4, '\0');
    qToLittleEndian(ohms, data.data());
    return data;
}

} // namespace

void tst_SimulatedEsu::readingFollowsLoadAndSettings_data()
{
    // Seven columns of settings and inputs, then six of expected results. The rows stream their
    // values in this order, and most are doubles, so two exchanged values would go unnoticed by
    // the types.
    QTest::addColumn<double>("ratedPower");
    QTest::addColumn<double>("ratedLoad");
    QTest::addColumn<double>("crestFactor");
    QTest::addColumn<double>("leakageSetting");
    QTest::addColumn<bool>("outputOn");
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("volts");
    QTest::addColumn<double>("milliamps");
    QTest::addColumn<double>("watts");
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("crest");
    QTest::addColumn<double>("leakage");

    // Defaults: 100 W into 200 ohms, so V0 = 2 * sqrt(100 * 200) = 282.8427 V.
    QTest::newRow("defaults at the rated load") << 100.0 << 200.0 << 1.5 << 40.0 << true << true << 200.0 << 141.4214
                                                << 707.1068 << 100.0 << 212.1320 << 1.5 << 40.0;
    // The rated load is also the inner resistance: 282.8427 V over 200 + 100 ohms gives 0.942809
    // A. That makes 94.2809 V at the load and 88.8889 W, less than the rated 100 W because the
    // load no longer matches.
    QTest::newRow("defaults at 100 ohms") << 100.0 << 200.0 << 1.5 << 40.0 << true << true << 100.0 << 94.2809
                                          << 942.8090 << 88.8889 << 141.4214 << 1.5 << 40.0;
    // On the other side of the match the power drops as well: 282.8427 V over 800 ohms is 0.353553
    // A, and into 600 ohms that is 75 W.
    QTest::newRow("defaults at 600 ohms") << 100.0 << 200.0 << 1.5 << 40.0 << true << true << 600.0 << 212.1320
                                          << 353.5534 << 75.0 << 318.1981 << 1.5 << 40.0;
    QTest::newRow("defaults at 1000 ohms") << 100.0 << 200.0 << 1.5 << 40.0 << true << true << 1000.0 << 235.7023
                                           << 235.7023 << 55.5556 << 353.5534 << 1.5 << 40.0;
    // Only the inner 200 ohms limit the current, to 1.4142 A. Without a voltage there is no power,
    // yet crest factor and leakage keep their settings.
    QTest::newRow("short circuit") << 100.0 << 200.0 << 1.5 << 40.0 << true << true << 0.0 << 0.0 << 1414.2136 << 0.0
                                   << 0.0 << 1.5 << 40.0;
    // V0 = 2 * sqrt(50 * 50) = 100 V; I = 100 / 200 = 0.5 A.
    QTest::newRow("50 W into 50 ohms, at 150 ohms")
        << 50.0 << 50.0 << 2.0 << 10.0 << true << true << 150.0 << 75.0 << 500.0 << 37.5 << 150.0 << 2.0 << 10.0;
    // V0 = 2 * sqrt(400 * 400) = 800 V; I = 800 / 800 = 1 A.
    QTest::newRow("400 W into 400 ohms, at 400 ohms")
        << 400.0 << 400.0 << 1.41 << 40.0 << true << true << 400.0 << 400.0 << 1000.0 << 400.0 << 564.0 << 1.41 << 40.0;
    // Above the 1549 mA the instrument allows at 200 ohms: an excess current.
    QTest::newRow("600 W at 200 ohms, over current") << 600.0 << 200.0 << 1.5 << 40.0 << true << true << 200.0
                                                     << 346.4102 << 1732.0508 << 600.0 << 519.6152 << 1.5 << 40.0;
    // Above the default HF leakage limits (150 and 200 mA), below the 300 mA
    // that stops the test.
    QTest::newRow("leakage above the limit") << 100.0 << 200.0 << 1.5 << 250.0 << true << true << 200.0 << 141.4214
                                             << 707.1068 << 100.0 << 212.1320 << 1.5 << 250.0;
    // With the output off, as with the relays off below, crest factor and leakage are 0 too, not
    // the values set.
    QTest::newRow("output off") << 100.0 << 200.0 << 1.5 << 40.0 << false << true << 200.0 << 0.0 << 0.0 << 0.0 << 0.0
                                << 0.0 << 0.0;
    QTest::newRow("relays off") << 100.0 << 200.0 << 1.5 << 40.0 << true << false << 200.0 << 0.0 << 0.0 << 0.0 << 0.0
                                << 0.0 << 0.0;
}

void tst_SimulatedEsu::readingFollowsLoadAndSettings()
{
    QFETCH(double, ratedPower);
    QFETCH(double, ratedLoad);
    QFETCH(double, crestFactor);
    QFETCH(double, leakageSetting);
    QFETCH(bool, outputOn);
    QFETCH(bool, keyed);
    QFETCH(double, load);

    SimulatedEsu esu;
    esu.setRatedPower(ratedPower);
    esu.setRatedLoad(ratedLoad);
    esu.setCrestFactor(crestFactor);
    esu.setLeakage(leakageSetting);
    esu.setOutputOn(outputOn);
    // The output is a setting of the ESU, while the relays are passed with each reading. Either
    // one alone is enough to bring the reading to 0.
    const SimulatedEsu::Reading r = esu.reading(load, keyed);

    QFETCH(double, volts);
    QFETCH(double, milliamps);
    QFETCH(double, watts);
    QFETCH(double, peak);
    QFETCH(double, crest);
    QFETCH(double, leakage);
    COMPARE_NEAR(r.rmsVolts, volts);
    COMPARE_NEAR(r.rmsMilliamps, milliamps);
    COMPARE_NEAR(r.powerWatts, watts);
    COMPARE_NEAR(r.peakPositiveVolts, peak);
    // The waveform is symmetrical: the negative peak mirrors the positive one, so the span is
    // twice the peak.
    COMPARE_NEAR(r.peakNegativeVolts, -peak);
    COMPARE_NEAR(r.peakToPeakVolts(), 2 * peak);
    COMPARE_NEAR(r.crestFactor, crest);
    COMPARE_NEAR(r.leakageMilliamps, leakage);
    // Compared on the rows with output or relays off as well: the load is reported even when
    // nothing flows through it.
    COMPARE_NEAR(r.loadOhms, load);
}

void tst_SimulatedEsu::noiseIsSeededAndKeepsReadingsConsistent()
{
    SimulatedEsu first;
    SimulatedEsu second;
    // The same noise and seed for both. They stay in step because each is read exactly once per
    // pass of the loop; an extra reading of one would shift its sequence.
    first.setNoise(5.0, 42);
    second.setNoise(5.0, 42);
    bool varies = false;
    for (int i = 0; i < 20; ++i) {
        const SimulatedEsu::Reading a = first.reading(200.0, true);
        const SimulatedEsu::Reading b = second.reading(200.0, true);
        QCOMPARE(a.powerWatts, b.powerWatts);
        QCOMPARE(a.leakageMilliamps, b.leakageMilliamps);
        // Within 5 % of the voltage, so within 10.25 % of the 100 W.
        QVERIFY2(a.powerWatts >= 90.25f && a.powerWatts <= 110.25f, qPrintable(QString::number(a.powerWatts)));
        // The leakage varies in proportion: 5 % of 40 mA is 2 mA either way.
        QVERIFY(a.leakageMilliamps >= 38.f && a.leakageMilliamps <= 42.f);
        // Holds only if one deviation moves voltage, current and power together. Separate noise on
        // each would break this product and Ohm's law in the next check.
        COMPARE_NEAR(a.powerWatts, double(a.rmsVolts) * a.rmsMilliamps / 1000.0);
        COMPARE_NEAR(a.rmsVolts, 200.0 * a.rmsMilliamps / 1000.0);
        varies = varies || a.powerWatts != 100.f;
    }
    // Without this, an ESU that ignored its noise setting would pass everything above.
    QVERIFY(varies);

    // Back to the defaults: exact again.
    first.reset();
    QCOMPARE(first.noise(), 0.0);
    COMPARE_NEAR(first.reading(200.0, true).powerWatts, 100.0);
}

void tst_SimulatedEsu::answersCarryTheReadingsOfTheLoadSet()
{
    SimulatedMeasurementMicrocontroller mcu;
    bool relayOn = true;
    // The relay state is asked for through a reference, so the change of relayOn further down
    // takes effect without another call.
    mcu.setKeyedBy([&relayOn] { return relayOn; });
    mcu.deliver(SimulatedMeasurementMicrocontroller::command('8', loadData(100.f)));
    QCOMPARE(mcu.load(), 100.f);

    // Continuous and graph tests ask with 2 and 0: RMS voltage, mA and W.
    for (char kind : { '\x02', '\x00' }) {
        const QVector<float> rms = floatsOf(mcu.answerPacket('6', kind), 3);
        COMPARE_NEAR(rms[0], 94.2809);
        COMPARE_NEAR(rms[1], 942.8090);
        COMPARE_NEAR(rms[2], 88.8889);
    }
    // Positive peak, negative peak, crest factor and, last, the load in ohms: the 100.0 is the
    // load set above, not a power.
    const QVector<float> peak = floatsOf(mcu.answerPacket('A'), 4);
    COMPARE_NEAR(peak[0], 141.4214);
    COMPARE_NEAR(peak[1], -141.4214);
    COMPARE_NEAR(peak[2], 1.5);
    COMPARE_NEAR(peak[3], 100.0);
    COMPARE_NEAR(floatsOf(mcu.answerPacket('9'), 1)[0], 1.5);
    // An HF leakage test asks with 1: the leakage current first.
    QCOMPARE(floatsOf(mcu.answerPacket('6', '\x01'), 3), QVector<float>({ 40.f, 0.f, 0.f }));

    // An external load is set with "x".
    mcu.deliver(SimulatedMeasurementMicrocontroller::command('x', loadData(200.f)));
    // The third value is the power. 100 W, the rated power at the matching 200 ohms, shows that
    // "x" replaced the 100 ohms set with "8".
    COMPARE_NEAR(floatsOf(mcu.answerPacket('6', '\x02'), 3)[2], 100.0);

    relayOn = false;
    QCOMPARE(floatsOf(mcu.answerPacket('6', '\x02'), 3), QVector<float>({ 0.f, 0.f, 0.f }));
    QCOMPARE(floatsOf(mcu.answerPacket('6', '\x01'), 3), QVector<float>({ 0.f, 0.f, 0.f }));
    // The readings drop to 0, but the fourth value is the load, which stays at 200 ohms while the
    // relays are off.
    QCOMPARE(floatsOf(mcu.answerPacket('A'), 4), QVector<float>({ 0.f, 0.f, 0.f, 200.f }));
}

void tst_SimulatedEsu::fixedReadingsReplaceTheEsuUntilReleased()
{
    // No relay state is connected here, and the ESU's readings still arrive further down: without
    // setKeyedBy the load counts as keyed.
    SimulatedMeasurementMicrocontroller mcu;
    mcu.deliver(SimulatedMeasurementMicrocontroller::command('8', loadData(200.f)));
    // Zeros on purpose: a fixed 0 has to count as a reading, not as nothing set. The RMS values
    // also replace the answer to the leakage question, which would otherwise be 40 mA.
    mcu.setRms(0.f, 0.f, 0.f);
    mcu.setPeak(0.f, 0.f, 0.f, 0.f);
    QCOMPARE(floatsOf(mcu.answerPacket('6', '\x02'), 3), QVector<float>({ 0.f, 0.f, 0.f }));
    QCOMPARE(floatsOf(mcu.answerPacket('6', '\x01'), 3), QVector<float>({ 0.f, 0.f, 0.f }));
    QCOMPARE(floatsOf(mcu.answerPacket('A'), 4), QVector<float>({ 0.f, 0.f, 0.f, 0.f }));
    // The crest factor answer was not fixed: still the ESU's.
    COMPARE_NEAR(floatsOf(mcu.answerPacket('9'), 1)[0], 1.5);

    // Releases the RMS and the peak values together. The load of 200 ohms is kept, so the matched
    // readings return without a new command.
    mcu.useEsuReadings();
    COMPARE_NEAR(floatsOf(mcu.answerPacket('6', '\x02'), 3)[2], 100.0);
    COMPARE_NEAR(floatsOf(mcu.answerPacket('A'), 4)[0], 212.1320);
}

void tst_SimulatedEsu::programOptionsSetTheEsu_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // Rated power, rated load, crest factor, leakage, noise, seed, output on.
    QTest::addColumn<QList<double>>("settings");

    using D = QList<double>;
    QTest::newRow("none: the defaults") << QStringList() << QString() << D { 100, 200, 1.5, 40, 0, 1, 1 };
    // Each value differs from its default, so an option that was ignored or stored in the wrong
    // place would show.
    QTest::newRow("every option") << QStringList {
        "--esu-power", "300", "--esu-rated-load", "450", "--esu-crest-factor", "3.2", "--esu-leakage", "180",
        "--esu-noise", "2.5", "--esu-seed",       "7",   "--esu-output",       "off"
    } << QString() << D { 300, 450, 3.2, 180, 2.5, 7, 0 };
    QTest::newRow("power not a number") << QStringList { "--esu-power", "lots" }
                                        << "--esu-power needs a number from 0 to 5000" << D {};
    QTest::newRow("rated load 0") << QStringList { "--esu-rated-load", "0" }
                                  << "--esu-rated-load needs a number from 1 to 10000" << D {};
    // A peak cannot be lower than the RMS value, so 1 is the smallest crest factor there can be.
    QTest::newRow("crest factor below 1")
        << QStringList { "--esu-crest-factor", "0.9" } << "--esu-crest-factor needs a number from 1 to 50" << D {};
    // The parser has to take "-1" as the value of the option, not as an option of its own, so that
    // the range check is what refuses it.
    QTest::newRow("negative leakage") << QStringList { "--esu-leakage", "-1" }
                                      << "--esu-leakage needs a number from 0 to 10000" << D {};
    QTest::newRow("output neither on nor off")
        << QStringList { "--esu-output", "maybe" } << "--esu-output takes on or off, not maybe" << D {};
    QTest::newRow("seed negative") << QStringList { "--esu-seed", "-3" }
                                   << "--esu-seed needs a whole number from 0 to 4294967295" << D {};
}

void tst_SimulatedEsu::programOptionsSetTheEsu()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QList<double>, settings);

    QCommandLineParser parser;
    const SimulatedEsuOptions options;
    options.addTo(parser);
    // The parser skips the first entry as the program's name; without it the first option would be
    // lost.
    QVERIFY2(parser.parse(QStringList { "vxd-simulator" } + arguments), qPrintable(parser.errorText()));
    SimulatedEsu esu;
    // Not the default of 100 W, so that both a change and a fall back to the defaults would be
    // noticed when a value is refused.
    esu.setRatedPower(55.0);
    QString message;
    const bool applied = options.apply(parser, esu, message);
    QCOMPARE(message, error);
    QCOMPARE(applied, error.isEmpty());
    if (!applied) {
        // A refused value leaves the ESU as it was.
        QCOMPARE(esu.ratedPower(), 55.0);
        return;
    }
    // Clears the 55 W again, so that the row without options is compared with the true defaults.
    esu.reset();
    QVERIFY(options.apply(parser, esu, message));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Seed and output state are turned into doubles to fit the one list.
    QCOMPARE((QList<double> { esu.ratedPower(), esu.ratedLoad(), esu.crestFactor(), esu.leakage(), esu.noise(),
                              double(esu.seed()), esu.isOutputOn() ? 1.0 : 0.0 }),
             settings);
}

// Nothing here draws, so an application without a display is enough.
QTEST_GUILESS_MAIN(tst_SimulatedEsu)
#include "tst_simulatedesu.moc"
