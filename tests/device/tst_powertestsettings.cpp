/*
 * Writes a load increment, or none, into QSettings and checks what PowerTestSettings makes of it:
 * the increment it reads back and the largest load it derives from that. The data rows supply the
 * stored value, the way of reporting and the expected results. They share one settings store, so
 * the test sets the key afresh before it reads.
 */
#include "PowerTestSettings.h"
#include "SharedDefaults.h"
#include "TestRoot.h"

#include <QSettings>
#include <QtTest>

// The load grid as every reader of it sees it: the settings page, the HF
// leakage page, the graph screen and the measurement controller all go
// through this one reader.
class tst_PowerTestSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadGridFollowsTheStoredIncrement_data();
    void loadGridFollowsTheStoredIncrement();

private:
    std::unique_ptr<TestRoot> m_root;
};

void tst_PowerTestSettings::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
}

void tst_PowerTestSettings::loadGridFollowsTheStoredIncrement_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("increment");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("warns");

    // The column holds an int, so the enumerators are kept as ints here and cast back to Report at
    // the call.
    const int warn = PowerTestSettings::WarnIfRefused;
    const int quiet = PowerTestSettings::Quietly;
    QTest::newRow("no key: 10-ohm grid") << QVariant() << warn << 10 << 5110.0 << false;
    QTest::newRow("firmware from 5.0: 5") << QVariant(5) << warn << 5 << 5115.0 << false;
    QTest::newRow("older firmware: 10") << QVariant(10) << warn << 10 << 5110.0 << false;
    QTest::newRow("written as text after a restart") << QVariant(QStringLiteral("5")) << warn << 5 << 5115.0 << false;
    QTest::newRow("0 refused") << QVariant(0) << warn << 10 << 5110.0 << true;
    QTest::newRow("-5 refused") << QVariant(-5) << warn << 10 << 5110.0 << true;
    QTest::newRow("0 refused quietly") << QVariant(0) << quiet << 10 << 5110.0 << false;
}

void tst_PowerTestSettings::loadGridFollowsTheStoredIncrement()
{
    QFETCH(QVariant, stored);
    QFETCH(int, report);
    QFETCH(int, increment);
    QFETCH(double, maximum);
    QFETCH(bool, warns);
    QSettings settings;
    // Without this, the row that stores no key would read whatever was stored before it.
    settings.remove(Key_LoadIncrement);
    if (stored.isValid())
        settings.setValue(Key_LoadIncrement, stored);
    // The expectation has to be set before the read, and it fails the row if the warning does not
    // come.
    if (warns)
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("PowerTestSettings: LoadIncrement %1 refused; using 10").arg(stored.toInt())));

    const int read = PowerTestSettings::loadIncrement(PowerTestSettings::Report(report));
    QCOMPARE(read, increment);
    // An increment of 5 gives 5115, which is 1023 steps; 10 gives 5110, which is 511 steps.
    QCOMPARE(PowerTestSettings::maximumLoad(read), maximum);
    // The largest load lies on its own grid.
    QCOMPARE(int(maximum) % read, 0);
}

QTEST_GUILESS_MAIN(tst_PowerTestSettings)
#include "tst_powertestsettings.moc"
