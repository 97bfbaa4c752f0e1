/*
 * Drives one GPIO line by writing short texts to sysfs files through descriptors kept open until
 * destruction. Writes go through writeText(), whose result tells only that the descriptor was
 * open, not that the kernel took the text. For a line not yet exported the order is
 * createDriver(), reopenLineFiles(), then direction and value.
 */
#include "GpioPinController.h"

#include "DeviceLog.h"
#include "Platform.h"

#include <fcntl.h>
#include <unistd.h>

GpioPinController::GpioPinController(QString pin, QObject *parent)
    : QObject(parent)
    , m_pin(std::move(pin))
{
    m_exportFd = ::open(Platform::nativePath(QStringLiteral("/sys/class/gpio/export")).constData(), O_WRONLY);
    reopenLineFiles();
}

GpioPinController::~GpioPinController()
{
    for (int fd : { m_valueFd, m_directionFd, m_exportFd })
        if (fd >= 0)
            ::close(fd);
}

QString GpioPinController::linePath(const char *file) const
{
    return QStringLiteral("/sys/class/gpio/gpio") + m_pin + QLatin1Char('/') + QLatin1String(file);
}

void GpioPinController::reopenLineFiles()
{
    // Only a descriptor still at -1 is opened, so a repeated call neither leaks nor replaces an
    // open one.
    if (m_directionFd < 0)
        m_directionFd = ::open(Platform::nativePath(linePath("direction")).constData(), O_WRONLY);
    if (m_valueFd < 0)
        m_valueFd = ::open(Platform::nativePath(linePath("value")).constData(), O_RDWR);
}

bool GpioPinController::writeText(int fd, const QString &text)
{
    if (fd < 0)
        return false;
    const QByteArray bytes = text.toLatin1();
    // Write errors on a GPIO file are not reported to callers.
    Platform::writeAll(fd, bytes.constData(), bytes.size());
    return true;
}

bool GpioPinController::createDriver()
{
    return writeText(m_exportFd, m_pin);
}

bool GpioPinController::removeDriver()
{
    const int fd = ::open(Platform::nativePath(QStringLiteral("/sys/class/gpio/unexport")).constData(), O_WRONLY);
    if (fd < 0)
        return false;
    writeText(fd, m_pin);
    ::close(fd);
    return true;
}

bool GpioPinController::setDirection(QString direction)
{
    return writeText(m_directionFd, direction);
}

bool GpioPinController::setValue(QString value)
{
    // Written at the file's current position, as sysfs takes it.
    return writeText(m_valueFd, value);
}

QString GpioPinController::getValue()
{
    if (m_valueFd < 0) {
        qCDebug(lcGpio) << "getValue failed";
        return QStringLiteral("-1");
    }
    // Reads and writes move the file position; without the seek to 0 a second call would read past
    // the digit.
    char c = 0;
    ::lseek(m_valueFd, 0, SEEK_SET);
    if (::read(m_valueFd, &c, 1) != 1)
        return QString();
    return QString(QLatin1Char(c));
}

void GpioPinController::toggleValue()
{
    // An unopened value file gives "-1", which parses but matches neither branch; a failed read
    // gives an empty text, which does not parse. Either way nothing is written.
    bool ok = false;
    const int value = getValue().toInt(&ok);
    if (!ok)
        return;
    if (value == 0)
        setValue(QStringLiteral("1"));
    else if (value == 1)
        setValue(QStringLiteral("0"));
}
