#include "ProgramProcess.h"
#include "ScreenShotServer.h"
#include "ScreenShotStreamReader.h"
#include "SimulatedAvrLine.h"
#include "SimulatedInstrument.h"
#include "SimulatedIoMicrocontroller.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "SimulatedRoot.h"
#include "SimulatedUsbSerialGadget.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

using Measurement = SimulatedMeasurementMicrocontroller;
using Io = SimulatedIoMicrocontroller;

namespace {

// The requests, worked out from the protocols: an 8-byte measurement command
// is "[", its id, four zero bytes, the XOR of the other seven bytes, "]".
//   "V": 0x5B ^ 0x56 ^ 0x5D = 0x50 ("P")      "E": 0x5B ^ 0x45 ^ 0x5D = 0x43 ("C")
const QByteArray versionRequest("[V\0\0\0\0P]", 8);
const QByteArray calStatusRequest("[E\0\0\0\0C]", 8);
// The start bytes: "a" to the IO microcontroller, then to the measurement one.
const QByteArray startBytes("aa");
// The host takes an answer packet with "Y"; the IO version request is "[:]".
const QByteArray taken("Y");
const QByteArray ioVersionRequest("[:]");

const char *const handshakeKeys[] = { "Display_Version",           "Measurement_AVR_Version",      "IO_AVR_Version",
                                      "Measurement_Serial_Number", "Measurement_CT_Serial_Number", "LoadIncrement",
                                      "ExternalLoadEnable",        "HighDutyCycleEnable" };

// The handshake's keys as the settings file holds them: "key=float:8.04" for
// a float, "key=bytes:..." for a byte array, "key=text:..." for what the
// file keeps as text (ints and bools).
QStringList handshakeSettings(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    QStringList entries;
    for (const char *key : handshakeKeys) {
        const QVariant value = file.value(QLatin1String(key));
        if (!value.isValid())
            continue;
        QString entry = QLatin1String(key) + QLatin1Char('=');
        switch (int(value.userType())) {
        case QMetaType::Float:
            entry += QStringLiteral("float:") + QString::number(value.toFloat());
            break;
        case QMetaType::QByteArray:
            entry += QStringLiteral("bytes:") + QString::fromLatin1(value.toByteArray());
            break;
        case QMetaType::QString:
            entry += QStringLiteral("text:") + value.toString();
            break;
        default:
            entry += QStringLiteral("%1:").arg(QLatin1String(value.typeName())) + value.toString();
            break;
        }
        entries << entry;
    }
    return entries;
}

QStringList fullHandshake(const QString &version, const QString &serial, const QString &ct, const QString &io,
                          bool ostVarne)
{
    return { QStringLiteral("Display_Version=float:8.04"),
             QStringLiteral("Measurement_AVR_Version=float:") + version,
             QStringLiteral("IO_AVR_Version=float:") + io,
             QStringLiteral("Measurement_Serial_Number=bytes:") + serial,
             QStringLiteral("Measurement_CT_Serial_Number=bytes:") + ct,
             QStringLiteral("LoadIncrement=text:") + (ostVarne ? QStringLiteral("5") : QStringLiteral("10")),
             QStringLiteral("ExternalLoadEnable=text:") + (ostVarne ? QStringLiteral("true") : QStringLiteral("false")),
             QStringLiteral("HighDutyCycleEnable=text:")
                 + (ostVarne ? QStringLiteral("true") : QStringLiteral("false")) };
}

// What a start leaves when no controller answered: the reset values only.
const QStringList resetValues
    = { QStringLiteral("Display_Version=float:8.04"), QStringLiteral("Measurement_AVR_Version=float:0"),
        QStringLiteral("IO_AVR_Version=float:0"), QStringLiteral("Measurement_Serial_Number=bytes:XXX-XXXX"),
        QStringLiteral("Measurement_CT_Serial_Number=bytes:XXXXX") };

QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

const QString endedLine = QStringLiteral("void ScreenStartup::eepromStatusReceived(char) %1");
const QString timedOutLine = QStringLiteral("ScreenStartup: no calibration status within 10000 ms");

} // namespace

// The built program as the instrument starts it, one process per case, against
// the simulated instrument of this test: the bytes that reach the two
// microcontrollers and their order, the select line, the settings file it
// leaves and its debug output. The handshake runs with the instrument's own
// time-outs.
class tst_ProgramProcess : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void handshakeAsSeenFromOutside_data();
    void handshakeAsSeenFromOutside();
    void simulatorProgramOptionsReachTheProgram_data();
    void simulatorProgramOptionsReachTheProgram();
    void screenshotServerStreamsTheDisplay_data();
    void screenshotServerStreamsTheDisplay();
    void measurementCalRelaysEveryByteValueBothWays();
    void startsAsUsualAfterASettingsSaveCutShort();
    void fileSizeLimitRefusesTheSettingsSaveAndEndsNothing();

private:
    // Both microcontrollers answer the start-up handshake: version 5.0,
    // serial "AB-12345", CT serial "CT777", calibration in order.
    void boardsAnswerAsUsual();
    std::unique_ptr<TestRoot> m_root;
};

void tst_ProgramProcess::boardsAnswerAsUsual()
{
    Measurement *measurement = m_root->instrument()->measurementMicrocontroller();
    measurement->clearFailures();
    measurement->setVersion(5.0f, "AB-12345", "CT777");
    measurement->setEepromStatus(0);
    m_root->instrument()->ioMicrocontroller()->setFailure(Io::NoFailure);
}

void tst_ProgramProcess::init()
{
    // A fresh start of the unit: switching off unloads the USB functions the
    // last run loaded and forgets its loop device and mount, which a killed
    // program leaves behind. Through the stand-ins, named by their paths.
    const QString standIns = m_root->root()->root() + QStringLiteral("/bin/");
    const QList<QStringList> switchOff = { { "rmmod", "g_serial" },
                                           { "rmmod", "g_mass_storage" },
                                           { "rmmod", "fsl_usb2_udc" },
                                           { "umount", "/mnt/update" },
                                           { "losetup", "-d", "/dev/loop0" } };
    for (const QStringList &command : switchOff)
        QProcess::execute(standIns + command.first(), command.mid(1));
    QVERIFY(!m_root->instrument()->usbSerialGadget()->isPresent());
    // The lines' files hold only what this run writes (the line routes by
    // the last value written).
    for (int pin : { 138, 142, 17 })
        m_root->root()->addGpioLine(pin);
}

void tst_ProgramProcess::initTestCase()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->startPeers());
}

void tst_ProgramProcess::handshakeAsSeenFromOutside_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<float>("version");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("silent");
    QTest::addColumn<QString>("endsWith");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QByteArray>("select");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("notLogged");

    const QByteArray full = startBytes + versionRequest + taken + ioVersionRequest + calStatusRequest + taken;
    // Line 138 before each write: "0" the IO microcontroller, "1" the measurement one.
    const QByteArray fullSelect("0111011");
    const QString unknown = QStringLiteral("unknown command line argument: ");

    QTest::newRow("version 5.0") << QStringList() << 5.0f << 0 << QString() << endedLine.arg(0) << full << fullSelect
                                 << fullHandshake("5", "AB-12345", "CT777", "1.05", true)
                                 << QStringList({ QStringLiteral("first screen: ScreenStartup") })
                                 << QStringList({ unknown });
    QTest::newRow("version 4.99") << QStringList() << 4.99f << 0 << QString() << endedLine.arg(0) << full << fullSelect
                                  << fullHandshake("4.99", "AB-12345", "CT777", "1.05", false) << QStringList()
                                  << QStringList();
    QTest::newRow("reported 0.0") << QStringList() << 0.0f << 0 << QString() << endedLine.arg(0) << full << fullSelect
                                  << fullHandshake("0", "AB-12345", "CT777", "1.05", false) << QStringList()
                                  << QStringList();
    QTest::newRow("status 1") << QStringList() << 5.0f << 1 << QString() << endedLine.arg(1) << full << fullSelect
                              << fullHandshake("5", "AB-12345", "CT777", "1.05", true) << QStringList()
                              << QStringList();
    QTest::newRow("status 2") << QStringList() << 5.0f << 2 << QString() << endedLine.arg(2) << full << fullSelect
                              << fullHandshake("5", "AB-12345", "CT777", "1.05", true) << QStringList()
                              << QStringList();
    // Sent four times, then the link has failed: nothing more is asked.
    QTest::newRow("measurement microcontroller silent")
        << QStringList() << 5.0f << 0 << QStringLiteral("measurement") << timedOutLine
        << startBytes + versionRequest + versionRequest + versionRequest + versionRequest << QByteArray("011111")
        << resetValues << QStringList() << QStringList({ endedLine.arg(0) });
    // The version answer sets the capabilities; the calibration status is
    // never asked for.
    QStringList ioSilent = fullHandshake("5", "AB-12345", "CT777", "0", true);
    QTest::newRow("IO microcontroller silent")
        << QStringList() << 5.0f << 0 << QStringLiteral("io") << timedOutLine
        << startBytes + versionRequest + taken + ioVersionRequest << QByteArray("01110") << ioSilent << QStringList()
        << QStringList({ endedLine.arg(0) });
    QTest::newRow("--measurement-cal") << QStringList({ "--measurement-cal" }) << 5.0f << 0 << QString()
                                       << QStringLiteral("first screen: ScreenMeasurementCal") << startBytes
                                       << QByteArray("01") << QStringList()
                                       << QStringList({ QStringLiteral("1: --measurement-cal") })
                                       << QStringList({ unknown, QStringLiteral("ScreenStartup") });
    QTest::newRow("other case, suffix, and a known option")
        << QStringList({ "--Measurement-Cal", "--screenshot-server", "--measurement-cal=1" }) << 5.0f << 0 << QString()
        << endedLine.arg(0) << full << fullSelect << fullHandshake("5", "AB-12345", "CT777", "1.05", true)
        << QStringList({ QStringLiteral("1: --Measurement-Cal"), unknown + QStringLiteral("--Measurement-Cal"),
                         QStringLiteral("2: --screenshot-server"), QStringLiteral("3: --measurement-cal=1"),
                         unknown + QStringLiteral("--measurement-cal=1") })
        << QStringList({ unknown + QStringLiteral("--screenshot-server") });
}

void tst_ProgramProcess::handshakeAsSeenFromOutside()
{
    QFETCH(QStringList, arguments);
    QFETCH(float, version);
    QFETCH(int, status);
    QFETCH(QString, silent);
    QFETCH(QString, endsWith);
    QFETCH(QByteArray, wire);
    QFETCH(QByteArray, select);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, notLogged);

    SimulatedInstrument *instrument = m_root->instrument();
    Measurement *measurement = instrument->measurementMicrocontroller();
    Io *io = instrument->ioMicrocontroller();
    measurement->clearFailures();
    measurement->setVersion(version, "AB-12345", "CT777");
    measurement->setEepromStatus(char(status));
    io->setFailure(Io::NoFailure);
    if (silent == QLatin1String("measurement"))
        measurement->injectFailure(Measurement::StaySilent, -1);
    else if (silent == QLatin1String("io"))
        io->setFailure(Io::StaySilent);
    instrument->avrLine()->clearReceived();

    ProgramProcess program(m_root->root()->root());
    QFile::remove(program.settingsPath());
    QVERIFY(program.start(arguments));
    QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains(endsWith), qPrintable(program.output().right(1500)), 60000);
    QVERIFY(program.stop());
    QVERIFY(program.writeMarker());
    QTRY_VERIFY(instrument->avrLine()->received().endsWith(ProgramProcess::Marker));

    QByteArray received = instrument->avrLine()->received();
    received.chop(1);
    QCOMPARE(received.toHex(' '), wire.toHex(' '));
    QCOMPARE(m_root->root()->gpioTrace(138), select);
    QCOMPARE(handshakeSettings(program.settingsPath()), settings);
    for (const QString &line : logged)
        QVERIFY2(program.output().contains(line),
                 qPrintable(line + QStringLiteral(" missing in:\n") + program.output()));
    for (const QString &line : notLogged)
        QVERIFY2(!program.output().contains(line),
                 qPrintable(line + QStringLiteral(" found in:\n") + program.output()));
    io->setFailure(Io::NoFailure);
    measurement->clearFailures();
}

void tst_ProgramProcess::simulatorProgramOptionsReachTheProgram_data()
{
    QTest::addColumn<QStringList>("simulatorArguments");
    QTest::addColumn<QString>("endsWith");
    QTest::addColumn<QStringList>("settings");

    QTest::newRow("versions, serial numbers and status")
        << QStringList({ "--measurement-version", "5.5", "--serial", "ZZ-999", "--ct-serial", "CT123", "--cal-status",
                         "2", "--io-version", "3.25" })
        << endedLine.arg(2) << fullHandshake("5.5", "ZZ-999", "CT123", "3.25", true);
    QTest::newRow("silent IO microcontroller") << QStringList({ "--measurement-version", "4", "--silent", "io" })
                                               << timedOutLine << fullHandshake("4", "SN-00001", "CT001", "0", false);
}

void tst_ProgramProcess::simulatorProgramOptionsReachTheProgram()
{
    QFETCH(QStringList, simulatorArguments);
    QFETCH(QString, endsWith);
    QFETCH(QStringList, settings);

    QProcess simulator;
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator.start(QStringLiteral(VXD_SIMULATOR_PROGRAM), simulatorArguments);
    QVERIFY2(simulator.waitForStarted(), qPrintable(simulator.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(simulator.canReadLine(), 20000);
    const QString root = QString::fromLocal8Bit(simulator.readLine()).trimmed();

    {
        ProgramProcess program(root);
        QVERIFY(program.start());
        QTRY_VERIFY_WITH_TIMEOUT(program.output().contains(endsWith), 60000);
        QVERIFY(program.stop());
        QCOMPARE(handshakeSettings(program.settingsPath()), settings);
    }
    simulator.terminate();
    QVERIFY(simulator.waitForFinished(20000));
    QCOMPARE(simulator.exitCode(), 0);
}

void tst_ProgramProcess::measurementCalRelaysEveryByteValueBothWays()
{
    SimulatedInstrument *instrument = m_root->instrument();
    Measurement *measurement = instrument->measurementMicrocontroller();
    SimulatedUsbSerialGadget *pc = instrument->usbSerialGadget();
    measurement->clearFailures();
    measurement->setRawMode(true);
    measurement->clearReceived();
    instrument->avrLine()->clearReceived();
    pc->clearReceived();

    ProgramProcess program(m_root->root()->root());
    QVERIFY(program.start({ QStringLiteral("--measurement-cal") }));
    QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains(QLatin1String("first screen: ScreenMeasurementCal")),
                              qPrintable(program.output().right(1500)), 60000);
    QVERIFY2(pc->isPresent(), "the USB serial port did not come up");
    // The start bytes went out before the first screen was made.
    QTRY_COMPARE(instrument->avrLine()->received(), startBytes);
    measurement->clearReceived();

    const QByteArray bytes = everyByteValue();
    QVERIFY(pc->send(bytes));
    QTRY_COMPARE_WITH_TIMEOUT(measurement->received(), bytes, 20000);
    measurement->reply(bytes);
    QTRY_COMPARE_WITH_TIMEOUT(pc->received(), bytes, 20000);
    QVERIFY(program.stop());
    measurement->setRawMode(false);
    measurement->clearReceived();
    measurement->clearReplied();

    // Nothing of the handshake: the start bytes, then what the PC sent.
    QVERIFY(program.writeMarker());
    QTRY_VERIFY(instrument->avrLine()->received().endsWith(ProgramProcess::Marker));
    QByteArray received = instrument->avrLine()->received();
    received.chop(1);
    QCOMPARE(received.toHex(' '), (startBytes + bytes).toHex(' '));
    QVERIFY(!program.output().contains(QLatin1String("ScreenStartup")));
}

void tst_ProgramProcess::startsAsUsualAfterASettingsSaveCutShort()
{
    boardsAnswerAsUsual();

    // What a switch-off in the middle of a settings save leaves: the lock
    // made but not yet written (it names no process, so the toolkit would
    // wait 30 s for it to grow stale before any save) and the whole new copy
    // linked under its temporary name but not yet renamed over the file.
    ProgramProcess program(m_root->root()->root());
    const QString settingsPath = program.settingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath).path()));
    QFile::remove(settingsPath);
    QFile lock(settingsPath + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    const QString leftover = settingsPath + QStringLiteral(".rcbXYG");
    QFile copy(leftover);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QVERIFY(copy.write("[General]\nLoadIncrement=10\n") > 0);
    copy.close();

    QVERIFY(program.start());
    // The handshake ends as on any start: the version timer of the start-up
    // screen has not run out while a save waited.
    QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains(endedLine.arg(0)), qPrintable(program.output().right(1500)),
                              60000);
    QVERIFY(program.stop());
    QVERIFY2(!program.output().contains(timedOutLine), qPrintable(program.output().right(1500)));
    QCOMPARE(handshakeSettings(settingsPath), fullHandshake("5", "AB-12345", "CT777", "1.05", true));
    QVERIFY(!QFile::exists(leftover));
    QVERIFY(!QFile::exists(lock.fileName()));
}

void tst_ProgramProcess::fileSizeLimitRefusesTheSettingsSaveAndEndsNothing()
{
    boardsAnswerAsUsual();

    // A first start on a full data partition: the handshake's settings do
    // not fit, and the file-size signal is at its default action, which
    // would end the program at its first save.
    ProgramProcess program(m_root->root()->root());
    const QString settingsPath = program.settingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath).path()));
    QFile::remove(settingsPath);
    program.setFileSizeLimit(150);
    QVERIFY(program.start());
    QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains(endedLine.arg(0)) || !program.isRunning(),
                              qPrintable(program.output().right(1500)), 60000);
    QVERIFY2(program.isRunning(), qPrintable(program.output().right(1500)));
    const QString refused = QStringLiteral("was not saved and stays as it was (writing its new copy failed: File too "
                                           "large)");
    QCOMPARE(program.output().count(refused), 1);
    QVERIFY(program.stop());
    QCOMPARE(QDir(QFileInfo(settingsPath).path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_ProgramProcess::screenshotServerStreamsTheDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("readyWith");

    // The start-up screen once its handshake has ended without a message.
    QTest::newRow("alone") << QStringList({ "--screenshot-server" }) << endedLine.arg(0);
    QTest::newRow("before --measurement-cal") << QStringList({ "--screenshot-server", "--measurement-cal" })
                                              << QStringLiteral("first screen: ScreenMeasurementCal");
    QTest::newRow("after --measurement-cal") << QStringList({ "--measurement-cal", "--screenshot-server" })
                                             << QStringLiteral("first screen: ScreenMeasurementCal");
}

void tst_ProgramProcess::screenshotServerStreamsTheDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, readyWith);

    boardsAnswerAsUsual();

    ProgramProcess program(m_root->root()->root());
    QVERIFY(program.start(arguments));
    // The server listens from before the first screen is made.
    QTRY_VERIFY2_WITH_TIMEOUT(program.output().contains(readyWith), qPrintable(program.output().right(1500)), 60000);

    QTcpSocket client;
    ScreenShotStreamReader reader;
    QVector<ScreenShotStreamReader::Frame> frames;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { frames += reader.feed(client.readAll()); });
    client.connectToHost(QHostAddress::LocalHost, ScreenShotServer::Port);
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::ConnectedState, 20000);
    // Frames start with the connection, the first screen's form shows when
    // the program has painted it: wait for a frame that shows it.
    const QRgb formBlue = qRgb(160, 225, 250);
    const auto lightBluePixels = [formBlue](const QImage &picture) {
        int blue = 0;
        for (int y = 31; y < 31 + 208; ++y)
            for (int x = 3; x < 3 + 281; ++x)
                blue += (picture.pixel(x, y) & 0xffffff) == (formBlue & 0xffffff) ? 1 : 0;
        return blue;
    };
    QImage picture;
    int blue = 0;
    const auto showsTheForm = [&] {
        if (frames.size() < 2)
            return false;
        picture = QImage::fromData(frames.last().png, "PNG");
        blue = picture.isNull() ? 0 : lightBluePixels(picture);
        return blue > 281 * 208 / 2;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(showsTheForm(), qPrintable(QStringLiteral("%1 light blue pixels").arg(blue)), 60000);
    QVERIFY(!reader.isMalformed());
    QVERIFY(program.stop());

    for (const ScreenShotStreamReader::Frame &frame : qAsConst(frames)) {
        QCOMPARE(int(frame.lengthField), frame.png.size() % 65536);
        QVERIFY(frame.png.startsWith(ScreenShotStreamReader::pngSignature()));
    }
    // Run under a root, as on a desktop: the program's display is its black
    // backdrop, not the screen it shares with other windows.
    QCOMPARE(picture.size(), QSize(287, 242));
    // Black around the canvas at 3, 31, 281 x 208; inside, mostly the light
    // blue of both first screens' forms.
    QCOMPARE(QColor(picture.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(QColor(picture.pixel(285, 100)), QColor(Qt::black));
    QCOMPARE(QColor(picture.pixel(100, 240)), QColor(Qt::black));
}

QTEST_MAIN(tst_ProgramProcess)
#include "tst_programprocess.moc"
