#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QImage>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>

class QTimer;

// Lets a PC on the unit's network watch the display: listens on TCP port 9000
// of every IPv4 address of the unit (the unit's address is not fixed), on a
// desktop (where a root is set) of the loopback address only, and sends the
// client accepted last a picture of the whole display every 200 ms.
//
// Stream, unit to client, frames back to back: the PNG's size modulo 65536 as
// an unsigned 16-bit big-endian number, then the PNG. The client sends
// nothing; whatever it sends is read and dropped.
//
// A new connection replaces the client and the replaced one is closed, so a
// PC that reconnects without closing cannot use up the unit's descriptors.
// No frame is queued while the previous one is still unsent, so a client that
// stops reading holds at most one frame in the send queue. The frame timer
// runs only while a client is connected.
class ScreenShotServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr quint16 Port = 9000;
    static constexpr int FramePeriodMs = 200;

    explicit ScreenShotServer(QObject *parent = nullptr);

    // Where the server listens: every IPv4 address on the instrument,
    // 127.0.0.1 on a desktop.
    static QHostAddress listeningAddress();

    // The client being served, or null.
    QTcpSocket *client() const { return m_client; }

    // On a desktop the program's display is a window among others: frames
    // then show this widget (the backdrop) with the canvas and the screens
    // over it, at its size, and nothing of the other windows on the screen.
    // Unset (the instrument), frames show the whole screen.
    void setDisplay(QWidget *display) { m_display = display; }

    // The display as the operator sees it: the given display widget with the
    // program's windows over it, or without one the whole screen. Where the
    // platform cannot grab its whole screen (the offscreen platform gives no
    // picture or one window's), the screen is composed from the program's
    // windows on black.
    static QImage grabDisplay(QWidget *display = nullptr);
    // One frame of the stream: length field and PNG.
    static QByteArray encodeFrame(const QImage &image);

private slots:
    void newScreenShotConnection();
    void sendScreenshot();

private:
    void clientDisconnected(QTcpSocket *socket);
    // Paints the program's visible windows, the canvas and the parentless
    // screens above it in stack order, with origin (in screen coordinates)
    // at the image's corner.
    static void paintProgramWindows(QImage &image, const QPoint &origin);

    QTimer *m_frameTimer = nullptr;
    QPointer<QTcpSocket> m_client;
    QPointer<QWidget> m_display;
};
