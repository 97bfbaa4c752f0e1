#include "RotaryEncoderReader.h"

#include "InputLog.h"
#include "Platform.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QWheelEvent>
#include <QWidget>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QByteArray deviceName("orvanel-rotary");

// The device's name: from the input layer where the descriptor is an input
// device, otherwise as Linux publishes it in sysfs (also resolved under the
// root, so that a stand-in device can be named without the kernel).
QByteArray inputDeviceName(int fd, const QString &entry)
{
    char name[256] = {};
    if (::ioctl(fd, EVIOCGNAME(sizeof(name) - 1), name) >= 0)
        return QByteArray(name, int(::strnlen(name, sizeof(name) - 1)));
    QFile file(Platform::path(QStringLiteral("/sys/class/input/%1/device/name").arg(entry)));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray published = file.readAll();
    if (published.endsWith('\n'))
        published.chop(1);
    return published;
}

int openDevice(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // Read-write where allowed: a stand-in FIFO then always has a writer and
    // never reports an end while its feeder reopens it.
    int fd = ::open(native.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return fd;
}

} // namespace

RotaryEncoderReader::RotaryEncoderReader(QObject *parent)
    : QObject(parent)
{
    m_fd = getFdByName(deviceName.constData());
    // Any descriptor is valid, 0 included (the program may run with its
    // standard input closed).
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        // Only the descriptor overload is visible to the compiler (the int one
        // exists for string connects alone).
        connect(m_notifier, &QSocketNotifier::activated, this,
                [this](QSocketDescriptor socket) { notify(int(socket)); });
    }
}

RotaryEncoderReader::~RotaryEncoderReader()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
}

int RotaryEncoderReader::getFdByName(const char *name)
{
    const QByteArray wanted(name);
    QDirIterator it(Platform::path(QStringLiteral("/dev/input")),
                    QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // Directory order: the first matching device wins.
    while (it.hasNext()) {
        it.next();
        const QString entry = it.fileName();
        if (!entry.startsWith(QLatin1String("event")))
            continue;
        const int fd = openDevice(it.filePath());
        if (fd < 0)
            continue;
        if (inputDeviceName(fd, entry) == wanted)
            return fd;
        ::close(fd);
    }
    return -1;
}

bool RotaryEncoderReader::sendWheelEvent(QWidget *target, int delta)
{
    QPointer<QWidget> widget = target;
    QPoint pos(0, 0);
    while (widget) {
        QWheelEvent event(QPointF(pos), QPointF(widget->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &event);
        if (event.isAccepted())
            return true;
        if (!widget || widget->isWindow() || widget->testAttribute(Qt::WA_NoMousePropagation))
            break;
        pos += widget->pos();
        widget = widget->parentWidget();
    }
    return false;
}

void RotaryEncoderReader::notify(int i)
{
    Q_UNUSED(i)
    constexpr int recordSize = int(sizeof(struct input_event));
    std::array<char, MaxBatchRecords * sizeof(struct input_event)> buffer;
    int have = m_partialRecord.size();
    std::memcpy(buffer.data(), m_partialRecord.constData(), size_t(have));

    ssize_t n;
    do {
        n = ::read(m_fd, buffer.data() + have, buffer.size() - size_t(have));
    } while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    if (n <= 0) {
        // A device that has gone away stays readable for ever; stop watching
        // it instead of spinning.
        if (n == 0)
            qCWarning(lcInput, "RotaryEncoderReader: the encoder device has ended; the wheel no longer works");
        else
            qCWarning(lcInput, "RotaryEncoderReader: cannot read the encoder device (%s); the wheel no longer works",
                      std::strerror(errno));
        stopReading();
        return;
    }
    have += int(n);

    // Only whole records count; the start of a record whose rest is still on
    // its way is kept for the next call, so the stream never loses step.
    const int records = have / recordSize;
    qint64 sum = 0;
    for (int r = 0; r < records; ++r) {
        struct input_event event;
        std::memcpy(&event, buffer.data() + r * recordSize, sizeof(event));
        // Every record counts with its value, whatever its type: the driver
        // sends only steps and synchronisation records, whose value is 0.
        sum += event.value;
    }
    const int used = records * recordSize;
    m_partialRecord = QByteArray(buffer.data() + used, have - used);

    if (sum == 0)
        return;
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    turn(focus, sum);
}

bool RotaryEncoderReader::turn(QWidget *target, qint64 steps)
{
    const qint64 delta = qBound<qint64>(INT_MIN, steps * DeltaPerStep, INT_MAX);
    return sendWheelEvent(target, int(delta));
}

void RotaryEncoderReader::stopReading()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
}
