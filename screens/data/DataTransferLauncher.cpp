/*
 * Shows the transfer screen modally, giving it the file list before exec() blocks.
 */
#include "DataTransferLauncher.h"

#include "Canvas.h"
#include "ScreenDataTransfer.h"

void DataTransferLauncher::run(const QStringList &resultFileNames)
{
    ScreenDataTransfer transfer(Canvas::instance());
    transfer.setFileList(resultFileNames);
    transfer.exec();
}
