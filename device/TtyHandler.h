#pragma once

#include <QIODevice>
#include <QString>
#include <termios.h>

class QSocketNotifier;

// A serial port opened through termios and presented as a QIODevice: raw 8-bit
// transfer, a chosen speed, optional RTS/CTS, and a read notifier that turns
// incoming bytes into readyRead(). The port is set to return at once (VMIN 0,
// VTIME 0), so readAll() hands back exactly what has arrived so far.
class TtyHandler : public QIODevice
{
    Q_OBJECT
public:
    // Speed codes; any other value gives 115200 baud.
    enum TTY_BAUDRATE { Baud115200 = 0, Baud57600 = 1, Baud38400 = 2, Baud19200 = 3, Baud9600 = 4 };

    TtyHandler(const QString &path, TTY_BAUDRATE baudRate, bool rtsCts, int interByteDelayUs,
               QObject *parent = nullptr);
    ~TtyHandler() override;

    void sendByteArray(QByteArray data);
    void sendString(QString text);

    // True when the device file was opened; a port that failed to open still
    // reports itself open as a QIODevice but drops every send.
    bool isPortOpen() const { return m_fd >= 0; }
    int fileDescriptor() const { return m_fd; }
    // True while incoming bytes are turned into readyRead(): the port is open
    // and the line has not hung up.
    bool isListening() const;
    const termios &portSettings() const { return m_settings; }

    static speed_t speedFor(int baudRate);

public slots:
    void notify(int socket);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    bool writeAll(const char *data, qint64 size);

    int m_fd = -1;
    termios m_settings;
    QSocketNotifier *m_notifier = nullptr;
    int m_interByteDelayUs = 0;
};
