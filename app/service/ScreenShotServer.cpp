#include "ScreenShotServer.h"

#include "Canvas.h"
#include "Platform.h"
#include "ScreenBase.h"
#include "ServiceLog.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

ScreenShotServer::ScreenShotServer(QObject *parent)
    : QTcpServer(parent)
{
    const QHostAddress address = listeningAddress();
    if (!listen(address, Port))
        qCWarning(lcService) << "ScreenShotServer: cannot listen on" << address.toString() << "port" << Port << ":"
                             << errorString();
    connect(this, &QTcpServer::newConnection, this, &ScreenShotServer::newScreenShotConnection);
    m_frameTimer = new QTimer(this);
    // The frame rate the PC sees.
    m_frameTimer->setTimerType(Qt::PreciseTimer);
    connect(m_frameTimer, &QTimer::timeout, this, &ScreenShotServer::sendScreenshot);
}

QHostAddress ScreenShotServer::listeningAddress()
{
    // A desktop is on a network of other people: only its own user may watch.
    if (!Platform::rootDirectory().isEmpty())
        return QHostAddress(QHostAddress::LocalHost);
    return QHostAddress(QHostAddress::AnyIPv4);
}

void ScreenShotServer::newScreenShotConnection()
{
    while (hasPendingConnections()) {
        QTcpSocket *socket = nextPendingConnection();
        if (m_client) {
            QTcpSocket *replaced = m_client;
            m_client = nullptr;
            replaced->disconnect(this);
            // At once: a replaced client that stopped reading would keep an
            // unsent frame, and its descriptor, for ever.
            replaced->abort();
            replaced->deleteLater();
        }
        m_client = socket;
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { clientDisconnected(socket); });
    }
    m_frameTimer->start(FramePeriodMs);
}

void ScreenShotServer::clientDisconnected(QTcpSocket *socket)
{
    if (socket != m_client)
        return;
    m_client = nullptr;
    m_frameTimer->stop();
}

void ScreenShotServer::sendScreenshot()
{
    if (!m_client || m_client->state() != QAbstractSocket::ConnectedState) {
        m_frameTimer->stop();
        return;
    }
    // A client that reads slower than the frames come gets the next picture
    // once it has taken the last one.
    if (m_client->bytesToWrite() > 0)
        return;
    m_client->write(encodeFrame(grabDisplay(m_display)));
}

QImage ScreenShotServer::grabDisplay(QWidget *display)
{
    if (display) {
        QImage image = display->grab().toImage();
        paintProgramWindows(image, display->mapToGlobal(QPoint(0, 0)));
        return image;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QImage();
    // A platform without a screen of its own (offscreen) gives nothing or
    // only one window's picture.
    const QPixmap grabbed = screen->grabWindow(0);
    if (grabbed.size() == screen->size())
        return grabbed.toImage();

    QImage image(screen->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    paintProgramWindows(image, screen->geometry().topLeft());
    return image;
}

void ScreenShotServer::paintProgramWindows(QImage &image, const QPoint &origin)
{
    Canvas *canvas = Canvas::instance();
    if (!canvas)
        return;
    QList<QWidget *> windows;
    windows << canvas;
    for (ScreenBase *s : canvas->screens())
        if (s->isWindow())
            windows << s;
    QPainter painter(&image);
    for (QWidget *window : windows)
        if (window->isVisible())
            painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - origin, window->grab());
}

QByteArray ScreenShotServer::encodeFrame(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The field is 16 bits wide: a larger picture is still sent whole.
    QByteArray frame(2, '\0');
    qToBigEndian(quint16(png.size() & 0xFFFF), frame.data());
    frame.append(png);
    return frame;
}
