#pragma once

#include "ScreenBase.h"

#include <QString>

#include <functional>

class ScreenMemoryUsagePrivate;

// How full the data partition is: the stored results, sequences and reference
// graphs and the share of the partition in use, with F4 leading on to the
// factory restore. The static members let the screens that are about to
// create data warn the operator first; the warning never stops them.
class ScreenMemoryUsage : public ScreenBase
{
    Q_OBJECT
public:
    // Total and free bytes of the file system holding a path; false when it
    // cannot be examined.
    using UsageQuery = std::function<bool(const QString &path, double &total, double &free)>;

    // The path whose file system is measured.
    static QString dataDirPath;
    // Callers warn when the usage is above this level.
    static const double memoryWarningLevelPercent;

    explicit ScreenMemoryUsage(QWidget *parent = nullptr);
    ~ScreenMemoryUsage() override;

    // The percentage of the file system in use; 0 when it cannot be examined
    // or reports no size, so that a failed query never warns.
    static double checkMemoryUsage();
    // A modal warning naming the level, ended by F1.
    static void showMemoryWarning(double level);

    // Where the partition figures come from (tests give fixed figures); an
    // empty query restores the file system's own.
    static void setUsageQuery(UsageQuery query);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenMemoryUsagePrivate *d;
};
