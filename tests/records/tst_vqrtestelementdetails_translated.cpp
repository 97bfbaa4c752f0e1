/*
 * Checks that the element table takes its names in translated form when getInstance first builds
 * it and keeps them afterwards. A translator goes in before the table is touched, then translated
 * names, one untranslated name and a unit are compared, and last the translator is removed and a
 * name is read again.
 */
#include "VqrTestElementId.h"
#include "ZkVqrTestElementDetails.h"

#include <QTranslator>
#include <QtTest>

// The table translates its names once, when it is built: this program
// installs a translation before its first use.
class tst_VqrTestElementDetailsTranslated : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namesAreTranslatedWhenTheTableIsBuilt();
    void laterLanguageChangeLeavesNames();

private:
    QTranslator m_translator;
};

void tst_VqrTestElementDetailsTranslated::initTestCase()
{
    // The path doubles as the failure message, so a file that does not load is named in the log.
    QVERIFY2(m_translator.load(VXD_RECORDS_TEST_QM), VXD_RECORDS_TEST_QM);
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void tst_VqrTestElementDetailsTranslated::namesAreTranslatedWhenTheTableIsBuilt()
{
    Zk::VqrTestElementDetails const *table = Zk::VqrTestElementDetails::getInstance();
    QCOMPARE(table->getDetails(VqrIdRemTest)->name, QString::fromUtf8("REM-Prüfung"));
    QCOMPARE(table->getDetails(VqrIdEarthBond)->name, QString::fromUtf8("Schutzleiterwiderstand"));
    QCOMPARE(table->getDetails(VqrIdContPowerTest)->name, QString::fromUtf8("Dauerleistungsprüfung"));
    QCOMPARE(table->getDetails(VqrIdContPowerTestP2P)->name, QString::fromUtf8("Dauerleistungsprüfung"));
    // Without a translation the source text stands; units are never translated.
    QCOMPARE(table->getDetails(VqrIdHfLeakageTest)->name, QString("HF Leakage Test"));
    QCOMPARE(table->getDetails(VqrIdEarthBond)->unit, QString(QChar(0x03A9)));
}

void tst_VqrTestElementDetailsTranslated::laterLanguageChangeLeavesNames()
{
    // This relies on slot order: run alone, the table would first be built below, with the
    // translator already gone, and the name would be the source text.
    QVERIFY(QCoreApplication::removeTranslator(&m_translator));
    QCOMPARE(Zk::VqrTestElementDetails::getInstance()->getDetails(VqrIdRemTest)->name,
             QString::fromUtf8("REM-Prüfung"));
}

QTEST_GUILESS_MAIN(tst_VqrTestElementDetailsTranslated)
#include "tst_vqrtestelementdetails_translated.moc"
