#include "ScreenMemoryUsagePrivate.h"

#include "Backend.h"
#include "Platform.h"
#include "ScreenMemoryUsage.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"

#include <QDir>

ScreenMemoryUsagePrivate::ScreenMemoryUsagePrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);

    // One result per file: the files are counted, not read, so a full
    // partition does not make the screen slow to open.
    const int results = QDir(Platform::path(TestResultManager::assetResultsDirectory))
                            .entryList(QDir::Files | QDir::NoDotAndDotDot)
                            .size();
    ui.numAssetsLabel->setText(QString::number(results));
    TestSequenceManager *sequences = Backend::instance()->testSequenceManager();
    ui.numGraphsLabel->setText(QString::number(sequences->getRefGraphList().size()));
    ui.numSequencesLabel->setText(QString::number(sequences->getTestSequenceList().size()));
    ui.totalMemoryLabel->setText(QString::number(ScreenMemoryUsage::checkMemoryUsage(), 'f', 1) + tr(" %"));
}
