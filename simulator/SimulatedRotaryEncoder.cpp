/*
 * Plays an input event device by writing native event records into an object at the device path.
 * create() chooses a FIFO, a plain file or a directory by failure mode and keeps the descriptor in
 * m_fd. The record methods all end in writeBytes(), which refuses to write while no descriptor is
 * open. The root is only borrowed and must outlive this object.
 */
#include "SimulatedRotaryEncoder.h"

#include "SimulatedRoot.h"
#include "SimulatorLog.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

SimulatedRotaryEncoder::SimulatedRotaryEncoder(SimulatedRoot *root, const QString &eventName,
                                               const QByteArray &deviceName, Failure failure)
    : m_root(root)
    , m_eventName(eventName)
    , m_deviceName(deviceName)
    , m_failure(failure)
{
}

// Only the descriptor is released; the device and its name stay in the tree until remove() is
// called.
SimulatedRotaryEncoder::~SimulatedRotaryEncoder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString SimulatedRotaryEncoder::devicePath() const
{
    return m_root->path(QStringLiteral("/dev/input/") + m_eventName);
}

bool SimulatedRotaryEncoder::create()
{
    // Having no device is the result asked for here, so it counts as success.
    if (m_failure == DeviceMissing)
        return true;
    QDir().mkpath(m_root->path(QStringLiteral("/dev/input")));
    const QByteArray path = QFile::encodeName(devicePath());
    switch (m_failure) {
    case EndOfFile:
        // A plain file gives end of file once its records are read. The FIFO below does not,
        // because m_fd holds it open for writing.
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
        break;
    case ReadError:
        // Reading a directory fails, which gives the wanted error. No descriptor is opened, so
        // m_fd stays -1 and writes return false. One left from an earlier run is reused.
        if (::mkdir(path.constData(), 0755) != 0 && errno != EEXIST)
            return false;
        break;
    default:
        if (::mkfifo(path.constData(), 0644) != 0 && errno != EEXIST) {
            qCWarning(lcSimulator, "SimulatedRotaryEncoder: cannot make %s: %s", path.constData(),
                      std::strerror(errno));
            return false;
        }
        // Read-write, so that opening needs no reader and the FIFO keeps
        // what is written until the program reads it.
        m_fd = ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        break;
    }
    if (m_failure != ReadError && m_fd < 0)
        return false;
    if (m_failure == NameMissing)
        return true;
    return m_root->writeFile(QStringLiteral("/sys/class/input/%1/device/name").arg(m_eventName), m_deviceName + '\n');
}

void SimulatedRotaryEncoder::remove()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    const QString path = devicePath();
    // QFile::remove() does not delete a directory.
    if (m_failure == ReadError)
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    QDir(m_root->path(QStringLiteral("/sys/class/input/") + m_eventName)).removeRecursively();
}

bool SimulatedRotaryEncoder::turn(int steps)
{
    return writeRecords({ { RelativeEvent, 0, steps }, { SyncEvent, 0, 0 } });
}

bool SimulatedRotaryEncoder::writeValues(const QList<int> &values)
{
    QList<Record> records;
    for (int value : values)
        records.append({ RelativeEvent, 0, value });
    return writeRecords(records);
}

bool SimulatedRotaryEncoder::writeRecords(const QList<Record> &records)
{
    QByteArray bytes;
    for (const Record &record : records)
        bytes += encode(record);
    return writeBytes(bytes);
}

bool SimulatedRotaryEncoder::writeBytes(const QByteArray &bytes)
{
    if (m_fd < 0)
        return false;
    // One write: up to the pipe's atomic size the program sees all of it at once.
    const ssize_t n = ::write(m_fd, bytes.constData(), size_t(bytes.size()));
    // The FIFO is non-blocking: when it is full, the write fails or falls short and the caller
    // gets false instead of hanging.
    return n == bytes.size();
}

int SimulatedRotaryEncoder::pendingBytes() const
{
    // For a plain file, this descriptor cannot tell how far the program has read, so 0 is
    // returned.
    if (m_fd < 0 || m_failure == EndOfFile)
        return 0;
    // One unread turn is two records, so 48 bytes where a record takes 24. A failed request gives
    // -1.
    int pending = 0;
    if (::ioctl(m_fd, FIONREAD, &pending) != 0)
        return -1;
    return pending;
}

QByteArray SimulatedRotaryEncoder::encode(const Record &record)
{
    struct input_event event;
    std::memset(&event, 0, sizeof(event));
    struct timeval now;
    ::gettimeofday(&now, nullptr);
    event.input_event_sec = now.tv_sec;
    event.input_event_usec = now.tv_usec;
    event.type = record.type;
    event.code = record.code;
    event.value = record.value;
    return QByteArray(reinterpret_cast<const char *>(&event), int(sizeof(event)));
}

int SimulatedRotaryEncoder::recordSize()
{
    return int(sizeof(struct input_event));
}
