#include "DataTransferLauncher.h"

#include "ScreensLog.h"

void DataTransferLauncher::run(const QStringList &resultFileNames)
{
    // The transfer screen is not part of the program yet.
    qCDebug(lcScreens) << "data transfer of" << resultFileNames.size() << "results";
}
