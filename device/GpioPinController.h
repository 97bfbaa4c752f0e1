#pragma once

#include <QObject>
#include <QString>

// One GPIO line of the Linux sysfs interface, driven by short texts written to
// its export, direction and value files. The three files are opened once, at
// construction; a file that failed to open stays unusable for the object's life.
class GpioPinController : public QObject
{
public:
    explicit GpioPinController(QString pin, QObject *parent = nullptr);
    ~GpioPinController() override;

    bool createDriver();
    bool removeDriver();
    bool setDirection(QString direction);
    bool setValue(QString value);
    QString getValue();
    void toggleValue();

    QString pin() const { return m_pin; }

    // Opens the direction and value files again. A line the program exports
    // itself has no such files before the export is written; call this after
    // createDriver() so a fresh board's line becomes usable.
    void reopenLineFiles();

private:
    static bool writeText(int fd, const QString &text);
    QString linePath(const char *file) const;

    QString m_pin;
    int m_valueFd = -1;
    int m_directionFd = -1;
    int m_exportFd = -1;
};
