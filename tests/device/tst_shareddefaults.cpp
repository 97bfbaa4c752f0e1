#include "MeasurementPacketIds.h"
#include "SharedDefaults.h"

#include <QSettings>
#include <QtTest>

// Pins the constants that other units rely on: the settings pages take their
// field ranges from the limits, the measurement controller and every screen
// read each key with its Default_ value (and with the type of that value), and
// the packet identifiers are bytes on the wire.
class tst_SharedDefaults : public QObject
{
    Q_OBJECT
private slots:
    void defaultAndKeyAgree_data();
    void defaultAndKeyAgree();
    void limitsBoundTheInputFields();
    void packetIdentifiersAreTheWireBytes();
    void emptyStoreYieldsTheDefaultsWithTheirTypes();
};

void tst_SharedDefaults::defaultAndKeyAgree_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expectedKey");
    QTest::addColumn<QVariant>("expectedValue");

#define ROW(G, K, expected)                                                                                            \
    QTest::newRow(#G "/" #K) << QString(Key_##G##_##K) << QVariant(Default_##G##_##K) << QStringLiteral(#G "/" #K)     \
                             << QVariant(expected)
    // HF leakage: the load is a double, the limit an int in mA.
    ROW(CurrentHFTest, TestCode, 8);
    ROW(CurrentHFTest, TestLoad, 200.0);
    ROW(CurrentHFTest, TestLimit, 150);
    ROW(CurrentHFTest, OnTime, 2);
    ROW(CurrentHFTest, StartDelay, 200);
    // Continuous and external-load power: start load double, end load int.
    ROW(CurrentContPowerTest, TestCode, 2);
    ROW(CurrentContPowerTest, StartLoad, 200.0);
    ROW(CurrentContPowerTest, EndLoad, 0);
    ROW(CurrentContPowerTest, OffTime, 30);
    ROW(CurrentContPowerTest, UpperLimit, 500);
    ROW(CurrentContPowerTest, HighDutyCycle, false);
    ROW(CurrentExtPowerTest, TestCode, 6);
    ROW(CurrentExtPowerTest, StartLoad, 0.0);
    // The graph sweep's defaults make a ten-point sweep from 100 to 1000 ohms.
    ROW(CurrentGraphPowerTest, StartLoad, 100.0);
    ROW(CurrentGraphPowerTest, EndLoad, 1000);
    ROW(CurrentGraphPowerTest, TestPoints, 10);
    ROW(CurrentGraphPowerTest, OnTime, 3);
    ROW(CurrentGraphPowerTest, TestTime, 400);
    ROW(CurrentPowerTest, TestType, 2);
    ROW(CurrentPowerTest, TestLimits, 0);
    ROW(REM, LowerLimit, 100.0);
    ROW(REM, UpperRange, 500.0);
#undef ROW
    QTest::newRow("LoadIncrement") << QString(Key_LoadIncrement) << QVariant(Default_LoadIncrement)
                                   << QStringLiteral("LoadIncrement") << QVariant(10);
    QTest::newRow("ExternalLoadEnable") << QString(Key_ExternalLoadEnable) << QVariant(Default_ExternalLoadEnable)
                                        << QStringLiteral("ExternalLoadEnable") << QVariant(true);
    QTest::newRow("HighDutyCycleEnable") << QString(Key_HighDutyCycleEnable) << QVariant(Default_HighDutyCycleEnable)
                                         << QStringLiteral("HighDutyCycleEnable") << QVariant(false);
    QTest::newRow("Measurement_AVR_Version")
        << QString(Key_Measurement_AVR_Version) << QVariant(Default_Measurement_AVR_Version)
        << QStringLiteral("Measurement_AVR_Version") << QVariant(0.0f);
    QTest::newRow("Measurement_Serial_Number")
        << QString(Key_Measurement_Serial_Number) << QVariant(Default_Measurement_Serial_Number)
        << QStringLiteral("Measurement_Serial_Number") << QVariant(QByteArray("XXX-XXXX"));
    QTest::newRow("Measurement_CT_Serial_Number")
        << QString(Key_Measurement_CT_Serial_Number) << QVariant(Default_Measurement_CT_Serial_Number)
        << QStringLiteral("Measurement_CT_Serial_Number") << QVariant(QByteArray("XXXXX"));
}

void tst_SharedDefaults::defaultAndKeyAgree()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, expectedKey);
    QFETCH(QVariant, expectedValue);
    QCOMPARE(key, expectedKey);
    // The type matters as much as the value: a key is read with the type of
    // its default, and an int read of a stored double comes back 0 after a restart.
    QCOMPARE(value.userType(), expectedValue.userType());
    QCOMPARE(value, expectedValue);
}

void tst_SharedDefaults::limitsBoundTheInputFields()
{
    QCOMPARE(maxOstVarneLoad, 5115.0);
    QCOMPARE(max218Load, 5110.0);
    QCOMPARE(maxHighDutyCycleLoad, 5115.0);
    QCOMPARE(MAXIMUM_MEASUREMENT_MILLIAMPS, 8000);
    QCOMPARE(MAXIMUM_MEASUREMENT_WATTS, 500);
    QCOMPARE(dutyCycleLowerLimit, 10);
    QCOMPARE(dutyCycleUpperLimit, 50);
    QCOMPARE(externalLoadDutyCycleUpperLimit, 80);
    QCOMPARE(highDutyCycleUpperLimit, 80);
    QCOMPARE(maxInternalLoadOnTime, 15);
    QCOMPARE(maxExternalLoadOnTime, 60);
    QCOMPARE(maxHighDutyCycleOnTime, 60);
    // Both maxima lie on their load grid.
    QCOMPARE(int(maxOstVarneLoad) % 5, 0);
    QCOMPARE(int(max218Load) % Default_LoadIncrement, 0);
}

void tst_SharedDefaults::packetIdentifiersAreTheWireBytes()
{
    const char idList[]
        = { Rms_Packet_Id,          Peak_Packet_Id,      Setload_Packet_Id,           External_Setload_Packet_Id,
            Crest_Factor_Packet_Id, Stop_measurement_Id, Firmware_Version_Packet_Id,  Eeprom_Checksum_Packet_Id,
            Ontime_Packet_Id,       Offtime_Packet_Id,   Hardware_Checksum_Packet_Id, Vpeak_Packet_Id };
    const QByteArray ids(idList, sizeof idList);
    QCOMPARE(ids,
             QByteArray::fromHex("3637387839355645"
                                 "4e464841"));
}

void tst_SharedDefaults::emptyStoreYieldsTheDefaultsWithTheirTypes()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(Key_CurrentHFTest_TestLoad, 199.5);
        s.setValue(Key_CurrentGraphPowerTest_EndLoad, 900);
    }
    // A store read back after a restart hands every value back as a string:
    // converted with the default's type they come back as written.
    QSettings s(file, QSettings::IniFormat);
    QCOMPARE(s.value(Key_CurrentHFTest_TestLoad, Default_CurrentHFTest_TestLoad).toDouble(), 199.5);
    QCOMPARE(s.value(Key_CurrentGraphPowerTest_EndLoad, Default_CurrentGraphPowerTest_EndLoad).toInt(), 900);
    QCOMPARE(s.value(Key_CurrentContPowerTest_StartLoad, Default_CurrentContPowerTest_StartLoad).toDouble(), 200.0);
    QCOMPARE(s.value(Key_Measurement_Serial_Number, Default_Measurement_Serial_Number).toByteArray(),
             QByteArray("XXX-XXXX"));
}

QTEST_GUILESS_MAIN(tst_SharedDefaults)
#include "tst_shareddefaults.moc"
