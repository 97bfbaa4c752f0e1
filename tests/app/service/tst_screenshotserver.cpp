// The screenshot server on port 9000 with real TCP clients on 127.0.0.1: the
// frame stream's timing and layout, what the picture shows, and clients that
// replace each other, send data, stop reading or leave.
#include "Platform.h"
#include "ScreenShotServer.h"
#include "ScreenShotStreamReader.h"
#include "ScreenTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkInterface>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

namespace {

const QByteArray &PngSignature = ScreenShotStreamReader::pngSignature();

// A PC watching the display: keeps every frame with the time it was complete,
// counted from just before connecting.
class FrameClient : public QObject
{
public:
    struct Frame
    {
        quint16 lengthField;
        QByteArray png;
        qint64 arrivedMs;
    };

    explicit FrameClient(bool reading = true)
    {
        if (reading)
            connect(&socket, &QTcpSocket::readyRead, this, &FrameClient::read);
    }

    void connectToServer()
    {
        clock.start();
        socket.connectToHost(QHostAddress::LocalHost, ScreenShotServer::Port);
    }

    void read()
    {
        for (const ScreenShotStreamReader::Frame &frame : reader.feed(socket.readAll()))
            frames.append({ frame.lengthField, frame.png, clock.elapsed() });
        malformed = reader.isMalformed();
    }

    QTcpSocket socket;
    QElapsedTimer clock;
    ScreenShotStreamReader reader;
    QVector<Frame> frames;
    bool malformed = false;
};

QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

class tst_ScreenShotServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingIsSentWithoutAClient();
    void listensWhereTheDisplayMayBeWatched_data();
    void listensWhereTheDisplayMayBeWatched();
    void firstFrameComesAPeriodAfterConnectingThenOneEveryPeriod();
    void frameIsAPngOfTheWholeDisplayAsShown_data();
    void frameIsAPngOfTheWholeDisplayAsShown();
    void lengthFieldHoldsTheLow16BitsOfALargePicture();
    void newClientReplacesAndClosesTheFirst();
    void dataFromTheClientIsReadAndDropped();
    void clientThatStopsReadingHoldsAtMostOneFrame();
    void clientLeavingStopsTheFrames();
    void clientProgramSavesTheFramesAsPngFiles();
    void clientProgramReportsOnlyARefusedConnection();
    void clientProgramTellsHowManyFramesCameBeforeTheClose_data();
    void clientProgramTellsHowManyFramesCameBeforeTheClose();

private:
    QTimer *frameTimer() const { return m_server->findChild<QTimer *>(); }

    ScreenTest::Stage m_stage;
    std::unique_ptr<ScreenShotServer> m_server;
};

void tst_ScreenShotServer::initTestCase()
{
    ScreenBase::initResources();
    QVERIFY2(m_stage.open(), "the canvas did not become the active window");
}

void tst_ScreenShotServer::init()
{
    m_server = std::make_unique<ScreenShotServer>();
    QVERIFY2(m_server->isListening(), qPrintable(m_server->errorString()));
}

void tst_ScreenShotServer::cleanup()
{
    m_server.reset();
}

void tst_ScreenShotServer::nothingIsSentWithoutAClient()
{
    QCOMPARE(m_server->serverPort(), quint16(9000));
    QVERIFY(!frameTimer()->isActive());
    QCOMPARE(m_server->client(), nullptr);
}

void tst_ScreenShotServer::listensWhereTheDisplayMayBeWatched_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("servesTheNetwork");
    QTest::newRow("instrument: every IPv4 address") << QByteArray() << QStringLiteral("0.0.0.0") << true;
    QTest::newRow("desktop, a root set: the loopback address only")
        << QDir::tempPath().toLocal8Bit() << QStringLiteral("127.0.0.1") << false;
}

void tst_ScreenShotServer::listensWhereTheDisplayMayBeWatched()
{
    QFETCH(QByteArray, root);
    QFETCH(QString, address);
    QFETCH(bool, servesTheNetwork);

    m_server.reset();
    const QByteArray savedRoot = qgetenv(Platform::RootVariable);
    if (root.isEmpty())
        qunsetenv(Platform::RootVariable);
    else
        qputenv(Platform::RootVariable, root);
    m_server = std::make_unique<ScreenShotServer>();
    qputenv(Platform::RootVariable, savedRoot);
    QVERIFY2(m_server->isListening(), qPrintable(m_server->errorString()));
    QCOMPARE(m_server->serverAddress(), QHostAddress(address));

    // The machine's own user is served either way.
    FrameClient local;
    local.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(local.frames.size() >= 1, 20000);

    // Someone else reaches the machine by its network address: the
    // connection is refused on a desktop.
    QHostAddress networkAddress;
    for (const QHostAddress &candidate : QNetworkInterface::allAddresses())
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol && !candidate.isLoopback())
            networkAddress = candidate;
    if (networkAddress.isNull())
        return;
    QTcpSocket remote;
    remote.connectToHost(networkAddress, ScreenShotServer::Port);
    if (servesTheNetwork) {
        QTRY_COMPARE_WITH_TIMEOUT(remote.state(), QAbstractSocket::ConnectedState, 20000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(remote.error(), QAbstractSocket::ConnectionRefusedError, 20000);
        QVERIFY(m_server->client() && m_server->client()->peerPort() == local.socket.localPort());
    }
}

void tst_ScreenShotServer::firstFrameComesAPeriodAfterConnectingThenOneEveryPeriod()
{
    FrameClient client;
    client.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(client.frames.size() >= 5, 20000);
    QVERIFY(!client.malformed);
    // The timer starts once the server has accepted, after the client began
    // to connect: frame k cannot come before (k + 1) periods.
    for (int k = 0; k < client.frames.size(); ++k)
        QVERIFY2(client.frames.at(k).arrivedMs >= (k + 1) * ScreenShotServer::FramePeriodMs,
                 qPrintable(QStringLiteral("frame %1 after %2 ms").arg(k).arg(client.frames.at(k).arrivedMs)));
    QVERIFY2(client.frames.first().arrivedMs < 5000, "the first frame is late beyond any load");
}

void tst_ScreenShotServer::frameIsAPngOfTheWholeDisplayAsShown_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::newRow("instrument: the whole screen") << false;
    // The program's display is its black backdrop, a window among others.
    QTest::newRow("desktop: the backdrop") << true;
}

void tst_ScreenShotServer::frameIsAPngOfTheWholeDisplayAsShown()
{
    QFETCH(bool, desktop);

    // The black area behind the canvas, as the program shows it on a
    // desktop, and a window of someone else's over its corner.
    QWidget backdrop(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    backdrop.setStyleSheet(QStringLiteral("background-color: black;"));
    backdrop.setGeometry(0, 0, 287, 242);
    QWidget stranger(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    stranger.setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
    stranger.setGeometry(250, 200, 100, 100);
    if (desktop) {
        backdrop.show();
        stranger.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stranger));
        m_server->setDisplay(&backdrop);
    }

    // A window of its own above the canvas, as the screens without a parent are.
    ScreenTest::RecordingScreen window(nullptr);
    auto *content = new QFrame;
    content->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 255);"));
    window.setScreenWidget(content);
    Canvas::instance()->addScreen(&window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    FrameClient client;
    client.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(client.frames.size() >= 1, 20000);
    const FrameClient::Frame frame = client.frames.first();
    QVERIFY(frame.png.startsWith(PngSignature));
    QCOMPARE(int(frame.lengthField), frame.png.size() % 65536);
    const QImage image = QImage::fromData(frame.png, "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), desktop ? QSize(287, 242) : QGuiApplication::primaryScreen()->size());

    // Black around the canvas at (3, 31), 281 x 208, and the window over it
    // (which this platform places a frame's width further in); nothing of
    // the other window.
    for (const QPoint &p :
         { QPoint(0, 0), QPoint(2, 100), QPoint(100, 30), QPoint(285, 100), QPoint(100, 240), QPoint(286, 241) })
        QCOMPARE(pixel(image, p.x(), p.y()), QColor(Qt::black));
    // The parentless screen covers the canvas.
    QCOMPARE(pixel(image, 3 + 140, 31 + 100), QColor(255, 0, 255));
    Canvas::instance()->removeScreen(&window);

    // Back on the canvas: its screen's title bar, white on blue. Frames
    // grabbed before may still be on their way.
    client.frames.clear();
    QTRY_VERIFY_WITH_TIMEOUT(client.frames.size() >= 3, 20000);
    const QImage canvas = QImage::fromData(client.frames.last().png, "PNG");
    QCOMPARE(pixel(canvas, 3 + 1, 31 + 1), QColor(0, 100, 200));
    QCOMPARE(pixel(canvas, 3 + 140, 31 + 100), pixel(m_stage.bottom->grab().toImage(), 140, 100));
}

void tst_ScreenShotServer::lengthFieldHoldsTheLow16BitsOfALargePicture()
{
    // Noise does not compress: far over 65535 bytes.
    QImage noise(300, 300, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate());
    const QByteArray frame = ScreenShotServer::encodeFrame(noise);
    const QByteArray png = frame.mid(2);
    QVERIFY(png.size() > 65536);
    QCOMPARE(ScreenShotStreamReader::pngSize(png), png.size());
    QCOMPARE(int(qFromBigEndian<quint16>(frame.constData())), png.size() % 65536);
    QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), noise);
}

void tst_ScreenShotServer::newClientReplacesAndClosesTheFirst()
{
    FrameClient first;
    first.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(first.frames.size() >= 1, 20000);
    QPointer<QTcpSocket> firstAtServer = m_server->client();

    FrameClient second;
    second.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(second.frames.size() >= 2, 20000);
    QTRY_COMPARE(first.socket.state(), QAbstractSocket::UnconnectedState);
    QTRY_VERIFY(firstAtServer.isNull());
    QVERIFY(m_server->client() != nullptr);
    QCOMPARE(m_server->client()->peerPort(), second.socket.localPort());
    QVERIFY(!first.malformed && !second.malformed);
}

void tst_ScreenShotServer::dataFromTheClientIsReadAndDropped()
{
    FrameClient client;
    client.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(client.frames.size() >= 1, 20000);
    client.socket.write(QByteArray(256 * 1024, 'x'));
    const int before = client.frames.size();
    QTRY_VERIFY_WITH_TIMEOUT(client.frames.size() >= before + 3, 20000);
    QTRY_COMPARE(client.socket.bytesToWrite(), qint64(0));
    QTRY_COMPARE(m_server->client()->bytesAvailable(), qint64(0));
    QVERIFY(!client.malformed);
}

void tst_ScreenShotServer::clientThatStopsReadingHoldsAtMostOneFrame()
{
    FrameClient client(false);
    client.socket.setReadBufferSize(1);
    client.connectToServer();
    // Only this client may be served: another on the port would replace it
    // and the server would delete the socket held here.
    QTRY_VERIFY(m_server->client() != nullptr && m_server->client()->peerPort() == client.socket.localPort());
    QPointer<QTcpSocket> atServer = m_server->client();
    client.socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    atServer->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);

    // The system's buffers fill up; then a frame stays queued at the server.
    QTRY_VERIFY_WITH_TIMEOUT(atServer && atServer->bytesToWrite() > 0, 60000);
    const qint64 queued = atServer->bytesToWrite();
    QSignalSpy ticks(frameTimer(), &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 5, 20000);
    QVERIFY2(atServer, "the server dropped the client that stopped reading");
    QVERIFY2(atServer->bytesToWrite() <= queued, qPrintable(QString::number(atServer->bytesToWrite())));
}

void tst_ScreenShotServer::clientLeavingStopsTheFrames()
{
    FrameClient client;
    client.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(client.frames.size() >= 1, 20000);
    QPointer<QTcpSocket> atServer = m_server->client();
    client.socket.disconnectFromHost();
    QTRY_VERIFY(atServer.isNull());
    QCOMPARE(m_server->client(), nullptr);
    QVERIFY(!frameTimer()->isActive());

    // A client that comes back is served again.
    FrameClient again;
    again.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(again.frames.size() >= 1, 20000);
}

void tst_ScreenShotServer::clientProgramSavesTheFramesAsPngFiles()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QStringLiteral(VXD_SCREENSHOT_CLIENT),
                 { "127.0.0.1", scratch.filePath("frames"), "--port", "9000", "--frames", "3" });
    QVERIFY2(client.waitForStarted(), qPrintable(client.errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QProcess::NotRunning, 30000);
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
    const QStringList files = QDir(scratch.filePath("frames")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files, QStringList({ "frame-00001.png", "frame-00002.png", "frame-00003.png" }));
    for (const QString &file : files) {
        const QImage image(scratch.filePath("frames/" + file));
        QCOMPARE(image.size(), QGuiApplication::primaryScreen()->size());
        QCOMPARE(pixel(image, 3 + 1, 31 + 1), QColor(0, 100, 200));
    }
}

void tst_ScreenShotServer::clientProgramReportsOnlyARefusedConnection()
{
    // A port nothing listens on.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString port = QString::number(closed.serverPort());
    closed.close();

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcess client;
    client.start(QStringLiteral(VXD_SCREENSHOT_CLIENT), { "127.0.0.1", scratch.filePath("frames"), "--port", port });
    QVERIFY2(client.waitForStarted(), qPrintable(client.errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QProcess::NotRunning, 30000);
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QVERIFY(client.exitCode() != 0);
    QCOMPARE(QString::fromLocal8Bit(client.readAllStandardOutput()), QString());
    const QString error = QString::fromLocal8Bit(client.readAllStandardError());
    QVERIFY2(error.contains(QLatin1String("refused")), qPrintable(error));
    QCOMPARE(error.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFileInfo::exists(scratch.filePath("frames")));
}

void tst_ScreenShotServer::clientProgramTellsHowManyFramesCameBeforeTheClose_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("folderWasThere");
    // What the folder held before the client ran.
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    QTest::newRow("fewer than asked") << 3 << 2 << "frames" << false << QStringList() << false
                                      << "2 of 3 frames saved in %1\n"
                                      << "2 of 3 frames";
    // Every folder the client made is gone again, the one it was given and
    // those it made on the way.
    QTest::newRow("none came") << 3 << 0 << "made/frames" << false << QStringList() << false << QString()
                               << "0 of 3 frames";
    // A folder that was there stays as it was, even an empty one that rmdir
    // would take, and so does the folder it is in.
    QTest::newRow("none came into a folder that was there")
        << 3 << 0 << "frames" << true << QStringList { "kept.txt" } << false << QString() << "0 of 3 frames";
    QTest::newRow("none came into an empty folder that was there")
        << 3 << 0 << "frames" << true << QStringList() << false << QString() << "0 of 3 frames";
    QTest::newRow("until closed") << 0 << 2 << "frames" << false << QStringList() << true << "2 frames saved in %1\n"
                                  << QString();
    QTest::newRow("until closed, none came")
        << 0 << 0 << "frames" << false << QStringList() << true << "0 frames saved in %1\n"
        << QString();
}

// A unit that goes away sends fewer frames than the client waits for: that
// is a failure, said as such, and leaves no empty folder of the client's.
void tst_ScreenShotServer::clientProgramTellsHowManyFramesCameBeforeTheClose()
{
    QFETCH(int, asked);
    QFETCH(int, sent);
    QFETCH(QString, folder);
    QFETCH(bool, folderWasThere);
    QFETCH(QStringList, held);
    QFETCH(bool, succeeds);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // A unit that sends its frames at once, then closes.
    QTcpServer unit;
    QVERIFY(unit.listen(QHostAddress::LocalHost));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    connect(&unit, &QTcpServer::newConnection, &unit, [&unit, &picture, sent] {
        QTcpSocket *socket = unit.nextPendingConnection();
        for (int i = 0; i < sent; ++i)
            socket->write(ScreenShotServer::encodeFrame(picture));
        socket->disconnectFromHost();
    });

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString directory = scratch.filePath(folder);
    if (folderWasThere) {
        QVERIFY(QDir().mkpath(directory));
        for (const QString &name : held) {
            QFile file(directory + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    QProcess client;
    client.start(
        QStringLiteral(VXD_SCREENSHOT_CLIENT),
        { "127.0.0.1", directory, "--port", QString::number(unit.serverPort()), "--frames", QString::number(asked) });
    QVERIFY2(client.waitForStarted(), qPrintable(client.errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QProcess::NotRunning, 30000);
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    const QString standardError = QString::fromLocal8Bit(client.readAllStandardError());
    QCOMPARE(client.exitCode() == 0, succeeds);
    QCOMPARE(QString::fromLocal8Bit(client.readAllStandardOutput()), output.isEmpty() ? output : output.arg(directory));
    if (error.isEmpty()) {
        QCOMPARE(standardError, QString());
    } else {
        QVERIFY2(standardError.contains(error), qPrintable(standardError));
        QCOMPARE(standardError.count(QLatin1Char('\n')), 1);
    }

    // The client removes nothing it did not make: the test's own folder is
    // never one of its folders.
    QVERIFY2(QFileInfo(scratch.path()).isDir(), "the scratch folder is gone");
    QStringList frames;
    for (int i = 1; i <= sent; ++i)
        frames << QStringLiteral("frame-%1.png").arg(i, 5, 10, QLatin1Char('0'));
    if (sent > 0 || succeeds) {
        QCOMPARE(QDir(directory).entryList(QDir::Files, QDir::Name), frames);
    } else if (folderWasThere) {
        QVERIFY2(QFileInfo(directory).isDir(), "the folder that was there is gone");
        QCOMPARE(QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), held);
    } else {
        QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

QTEST_MAIN(tst_ScreenShotServer)
#include "tst_screenshotserver.moc"
