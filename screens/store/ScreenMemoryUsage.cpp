/*
 * Measures how full the data file system is and offers the way to the factory restore. The figures
 * come from a replaceable query or, when none is set, from FileUtils, and checkMemoryUsage turns
 * them into a percentage.
 */
#include "ScreenMemoryUsage.h"

#include "Canvas.h"
#include "FileUtils.h"
#include "ScreenExitCode.h"
#include "ScreenInfo.h"
#include "ScreenMemoryUsagePrivate.h"
#include "ScreenRestoreFactorySettings.h"

QString ScreenMemoryUsage::dataDirPath = QStringLiteral("/mnt/data");
const double ScreenMemoryUsage::memoryWarningLevelPercent = 95.0;

namespace {
// A static inside a function is made at its first use, so the query can be set at any point of
// start-up.
ScreenMemoryUsage::UsageQuery &usageQuery()
{
    static ScreenMemoryUsage::UsageQuery query;
    return query;
}
} // namespace

ScreenMemoryUsage::ScreenMemoryUsage(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenMemoryUsagePrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    setSoftKeyText(F2, QString());
    setSoftKeyText(F3, QString());
    setSoftKeyText(F4, tr("NEXT"));
}

ScreenMemoryUsage::~ScreenMemoryUsage() = default;

void ScreenMemoryUsage::setUsageQuery(UsageQuery query)
{
    usageQuery() = std::move(query);
}

double ScreenMemoryUsage::checkMemoryUsage()
{
    double total = 0.0;
    double free = 0.0;
    const bool known
        = usageQuery() ? usageQuery()(dataDirPath, total, free) : FileUtils::dirUsage(dataDirPath, total, free);
    if (!known || total <= 0.0)
        return 0.0;
    // With a total of 200 and 10 free this gives 190 / 200 * 100 = 95, which is not yet above the
    // warning level.
    return (total - free) / total * 100.0;
}

void ScreenMemoryUsage::showMemoryWarning(double level)
{
    ScreenInfo info(Canvas::instance());
    info.setType(ScreenInfo::BackType);
    info.setTitle(tr("Memory Usage Warning", "Title of the Memory Usage Warning screen"));
    info.setInformativeText(tr("Warning - Memory Usage greater than %1%, data may not be saved correctly").arg(level));
    info.setAlignment(Qt::AlignTop | Qt::AlignLeft);
    info.exec();
}

void ScreenMemoryUsage::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Back);
        break;
    case F4: {
        // exec returns when the restore screen ends; this screen then closes too, whatever the
        // outcome there.
        ScreenRestoreFactorySettings restore;
        restore.exec();
        done(2);
        break;
    }
    default:
        break;
    }
}
