/*
 * Runs GpioPinController against a simulated sysfs tree and judges it by the bytes left in that
 * tree's files. A new TestRoot is built before each test function and each data row, and the test
 * then constructs a controller from a line number alone, calls it and reads the result back
 * through m_root. The tree therefore has to exist for as long as a controller is in use. Tests
 * that need a special starting state add, fill or remove files themselves.
 */
#include "GpioPinController.h"
#include "TestRoot.h"

#include <QtTest>

class tst_GpioPinController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesValuesInOrderToTheLine();
    void exportedLineTakesDirectionAndValue();
    void lineExportedByTheProgramBecomesUsableAfterExport();
    void missingFilesFailQuietly();
    void toggleValue_data();
    void toggleValue();
    void removeDriverOpensTheUnexportFileEachTime();

private:
    std::unique_ptr<TestRoot> m_root;
};

void tst_GpioPinController::init()
{
    m_root = std::make_unique<TestRoot>();
}

void tst_GpioPinController::cleanup()
{
    // Left to the assignment in init(), the next TestRoot would be constructed while the old one
    // still existed.
    m_root.reset();
}

void tst_GpioPinController::writesValuesInOrderToTheLine()
{
    GpioPinController line("142");
    QVERIFY(line.setValue("1"));
    QVERIFY(line.setValue("0"));
    QVERIFY(line.setValue("1"));
    QCOMPARE(m_root->root()->gpioTrace(142), QByteArray("101"));
    QCOMPARE(m_root->root()->gpioValue(142), '1');
    // Nothing was exported and no direction was written for a platform line.
    QCOMPARE(m_root->root()->exportTrace(), QByteArray());
    QCOMPARE(m_root->root()->gpioFile(142, "direction"), QByteArray());
}

void tst_GpioPinController::exportedLineTakesDirectionAndValue()
{
    GpioPinController line("17");
    QVERIFY(line.setDirection("out"));
    QVERIFY(line.setValue("0"));
    QCOMPARE(m_root->root()->gpioFile(17, "direction"), QByteArray("out"));
    QCOMPARE(line.getValue(), QString("0"));
}

void tst_GpioPinController::lineExportedByTheProgramBecomesUsableAfterExport()
{
    // Line 22 has no files until the export is written (the simulated kernel
    // makes them here, as sysfs would).
    GpioPinController line("22");
    QVERIFY(!line.setDirection("out"));
    QVERIFY(line.createDriver());
    QCOMPARE(m_root->root()->exportTrace(), QByteArray("22"));
    m_root->root()->addGpioLine(22);
    line.reopenLineFiles();
    QVERIFY(line.setDirection("out"));
    QVERIFY(line.setValue("1"));
    QCOMPARE(m_root->root()->gpioFile(22, "direction"), QByteArray("out"));
    QCOMPARE(m_root->root()->gpioTrace(22), QByteArray("1"));
}

void tst_GpioPinController::missingFilesFailQuietly()
{
    QFile::remove(m_root->root()->path("/sys/class/gpio/export"));
    GpioPinController line("99");
    QVERIFY(!line.createDriver());
    QVERIFY(!line.setDirection("out"));
    QVERIFY(!line.setValue("1"));
    // This has to be set up before the call that logs; the test also fails if the message never
    // arrives.
    QTest::ignoreMessage(QtDebugMsg, "getValue failed");
    QCOMPARE(line.getValue(), QString("-1"));
}

void tst_GpioPinController::toggleValue_data()
{
    QTest::addColumn<QByteArray>("initial");
    // The trace begins with the value already in the file: 0 toggled reads 01, while 7 stays 7
    // because nothing is written after it.
    QTest::addColumn<QByteArray>("trace");
    QTest::newRow("0 becomes 1") << QByteArray("0") << QByteArray("01");
    QTest::newRow("1 becomes 0") << QByteArray("1") << QByteArray("10");
    QTest::newRow("other value untouched") << QByteArray("7") << QByteArray("7");
}

void tst_GpioPinController::toggleValue()
{
    QFETCH(QByteArray, initial);
    QFETCH(QByteArray, trace);
    m_root->root()->writeFile("/sys/class/gpio/gpio138/value", initial);
    GpioPinController line("138");
    line.toggleValue();
    QCOMPARE(m_root->root()->gpioTrace(138), trace);
}

void tst_GpioPinController::removeDriverOpensTheUnexportFileEachTime()
{
    GpioPinController line("22");
    QVERIFY(line.removeDriver());
    QVERIFY(line.removeDriver());
    // Opened anew each time: every call writes from the start of the file.
    QCOMPARE(m_root->root()->readFile("/sys/class/gpio/unexport"), QByteArray("22"));
    QFile::remove(m_root->root()->path("/sys/class/gpio/unexport"));
    QVERIFY(!line.removeDriver());
    // A missing value file: toggling writes nothing and says so.
    m_root->root()->removeGpioLine(17);
    GpioPinController gone("17");
    QTest::ignoreMessage(QtDebugMsg, "getValue failed");
    gone.toggleValue();
}

QTEST_GUILESS_MAIN(tst_GpioPinController)
#include "tst_gpiopincontroller.moc"
