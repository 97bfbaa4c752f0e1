#include "TtyHandler.h"

#include "DeviceLog.h"
#include "Platform.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

speed_t TtyHandler::speedFor(int baudRate)
{
    switch (baudRate) {
    case Baud57600:
        return B57600;
    case Baud38400:
        return B38400;
    case Baud19200:
        return B19200;
    case Baud9600:
        return B9600;
    case Baud115200:
    default:
        return B115200;
    }
}

TtyHandler::TtyHandler(const QString &path, TTY_BAUDRATE baudRate, bool rtsCts, int interByteDelayUs, QObject *parent)
    : QIODevice(parent)
    , m_interByteDelayUs(interByteDelayUs)
{
    std::memset(&m_settings, 0, sizeof m_settings);
    const speed_t speed = speedFor(baudRate);
    m_settings.c_cflag = speed | CS8 | CREAD | HUPCL | CLOCAL;
    if (rtsCts)
        m_settings.c_cflag |= CRTSCTS;
    m_settings.c_iflag = IGNPAR;
    m_settings.c_oflag = 0;
    m_settings.c_lflag = 0;
    m_settings.c_cc[VMIN] = 0;
    m_settings.c_cc[VTIME] = 0;
    cfsetispeed(&m_settings, speed);
    cfsetospeed(&m_settings, speed);

    // Writes block until the kernel has taken the bytes: no O_NONBLOCK.
    m_fd = ::open(Platform::nativePath(path).constData(), O_RDWR | O_NOCTTY);
    // Descriptor 0 is a valid port (the program may run with stdin closed).
    if (m_fd >= 0) {
        tcflush(m_fd, TCIFLUSH);
        tcsetattr(m_fd, TCSANOW, &m_settings);
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        // Only the descriptor overload is visible to the compiler (the int one
        // exists for string connects alone).
        connect(m_notifier, &QSocketNotifier::activated, this,
                [this](QSocketDescriptor socket) { notify(int(socket)); });
    }
    // Open in every case, so users can call readAll() without checking.
    QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

TtyHandler::~TtyHandler()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TtyHandler::isListening() const
{
    return m_notifier && m_notifier->isEnabled();
}

bool TtyHandler::writeAll(const char *data, qint64 size)
{
    if (Platform::writeAll(m_fd, data, size))
        return true;
    qCWarning(lcSerial) << "TtyHandler: write failed:" << std::strerror(errno);
    return false;
}

void TtyHandler::sendByteArray(QByteArray data)
{
    if (m_fd < 0)
        return;
    if (m_interByteDelayUs <= 0) {
        writeAll(data.constData(), data.size());
        return;
    }
    for (int i = 0; i < data.size(); ++i) {
        if (!writeAll(data.constData() + i, 1))
            return;
        ::usleep(useconds_t(m_interByteDelayUs));
    }
}

void TtyHandler::sendString(QString text)
{
    if (m_fd < 0)
        return;
    const QByteArray bytes = text.toLocal8Bit();
    writeAll(bytes.constData(), bytes.size());
}

void TtyHandler::notify(int)
{
    // A port that failed to open stays silent, even when the slot is called directly.
    if (!m_notifier)
        return;
    // Woken as readable with nothing to read means the line has hung up (the
    // far end of a pseudo-terminal closed): stop the notifier, which would
    // otherwise fire without end.
    int pending = 0;
    if (::ioctl(m_fd, FIONREAD, &pending) != 0 || pending == 0) {
        qCWarning(lcSerial) << "TtyHandler: line hung up, no more input";
        m_notifier->setEnabled(false);
        return;
    }
    emit readyRead();
}

qint64 TtyHandler::readData(char *data, qint64 maxSize)
{
    if (m_fd < 0 || maxSize <= 0)
        return 0;
    const ssize_t n = ::read(m_fd, data, size_t(maxSize));
    if (n < 0) {
        if (errno == EAGAIN || errno == EINTR)
            return 0;
        // The peer has gone (a closed pseudo-terminal reads EIO): stop the
        // notifier, which would otherwise fire without end.
        if (m_notifier)
            m_notifier->setEnabled(false);
        return -1;
    }
    return n;
}

qint64 TtyHandler::writeData(const char *data, qint64 maxSize)
{
    if (m_fd < 0)
        return -1;
    return writeAll(data, maxSize) ? maxSize : -1;
}
