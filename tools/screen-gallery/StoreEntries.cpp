// Memory usage, its warning and the factory restore.
#include "EntrySupport.h"

#include "CheckBox.h"
#include "ScreenInfo.h"
#include "ScreenMemoryUsage.h"
#include "ScreenRestoreFactorySettings.h"

#include <QApplication>

namespace {

const QString Area = QStringLiteral("Memory and factory restore");

// A fixed share of the data partition in use, whatever the disk holds.
void setUsage(double percent)
{
    ScreenMemoryUsage::setUsageQuery([percent](const QString &, double &total, double &free) {
        total = 1000.0;
        free = 1000.0 - percent * 10.0;
        return true;
    });
}

void memoryUsage(Shot &shot)
{
    setUsage(42.76);
    showPlain<ScreenMemoryUsage>(shot);
}

// The factory restore, reached with F4 from the memory usage screen, with
// every box ticked; the restore itself is never confirmed, or it would
// empty the gallery's own stored data.
void factoryRestore(Shot &shot, bool confirm)
{
    setUsage(42.76);
    ScreenMemoryUsage memory(Canvas::instance());
    ScreenDriver &driver = shot.driver();
    // The restore is a window of its own: the keys go to it once it is active.
    driver.softKey(ScreenBase::F4)
        .waitForTop<ScreenRestoreFactorySettings>()
        .waitFor(QStringLiteral("the restore screen active"),
                 [] { return QApplication::activeWindow() == ScreenDriver::topScreen(); })
        .check([] {
            for (CheckBox *box : ScreenDriver::topScreen()->findChildren<CheckBox *>())
                box->setChecked(true);
        });
    if (confirm)
        driver.softKey(ScreenBase::F4).waitForTop<ScreenInfo>();
    shot.exec(memory);
}

} // namespace

GalleryEntries storeEntries()
{
    return {
        { QStringLiteral("memory-usage"), Area, QStringLiteral("Memory usage"), memoryUsage },
        { QStringLiteral("memory-warning"), Area, QStringLiteral("Memory usage warning above 95 %"),
          [](Shot &shot) { shot.run([] { ScreenMemoryUsage::showMemoryWarning(96.3); }); } },
        { QStringLiteral("factory-restore"), Area, QStringLiteral("Factory restore, every part ticked"),
          [](Shot &shot) { factoryRestore(shot, false); } },
        { QStringLiteral("factory-restore-confirm"), Area, QStringLiteral("Factory restore: \"Are you sure?\""),
          [](Shot &shot) { factoryRestore(shot, true); } },
    };
}
