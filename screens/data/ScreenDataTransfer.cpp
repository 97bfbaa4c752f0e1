#include "ScreenDataTransfer.h"

#include "Backend.h"
#include "Canvas.h"
#include "DateTimeSettings.h"
#include "LogText.h"
#include "Platform.h"
#include "ScreenDataTransferPrivate.h"
#include "ScreenExitCode.h"
#include "ScreenInfo.h"
#include "ScreenMemoryUsage.h"
#include "ScreensLog.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "TransferExport.h"
#include "TransferRecords.h"
#include "UsbDriveController.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPushButton>

namespace {

// Matched against the bare names on the drive without regard to case.
const QString ResultsImportFileName = QStringLiteral("*Results*.vqr");
const QString RefGraphImportFileName = QStringLiteral("*.vqr");
const QString SequencesImportFileName = QStringLiteral("*Sequences*.vqr");

const QByteArray RefGraphSectionMarker = QByteArrayLiteral("[REFGRAPH]");

using Private = ScreenDataTransferPrivate;

UsbDriveController *usbDrives()
{
    return Backend::instance()->usbDriveController();
}

TestResultManager *results()
{
    return Backend::instance()->testResultManager();
}

TestSequenceManager *sequences()
{
    return Backend::instance()->testSequenceManager();
}

// Regular files of the drive matching the filter, sorted without regard to case.
QStringList matchingFiles(const QString &drivePath, const QString &filter)
{
    return QDir(Platform::path(drivePath))
        .entryList({ filter }, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

// Names found on a drive for the log: a PC or a stick chose them.
QString printableNames(const QStringList &names)
{
    QStringList shown;
    for (const QString &name : names)
        shown << LogText::printable(name);
    return shown.join(QLatin1String(", "));
}

} // namespace

ScreenDataTransfer::ScreenDataTransfer(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenDataTransferPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    // The nine-letter word of the operation key fills the 70 px key from
    // border to border in the 12 px face; letters an eighth of a pixel closer
    // leave a column of face on each side.
    softKey(F2)->setStyleSheet(QStringLiteral("QPushButton { letter-spacing: -0.125px; }"));
    retranslate();
}

ScreenDataTransfer::~ScreenDataTransfer() = default;

void ScreenDataTransfer::setFileList(const QStringList &fileList)
{
    m_fileList = fileList;
    d->setNumAssets(m_fileList.size());
}

bool ScreenDataTransfer::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        d->retranslate();
        retranslate();
    }
    return ScreenBase::event(event);
}

void ScreenDataTransfer::retranslate()
{
    setTitle(d->windowTitle());
    //: Shortcut key for choosing the transfer operation
    setSoftKeyText(F2, tr("OPERATION"));
    //: Shortcut key for choosing the drive of the transfer
    setSoftKeyText(F3, tr("PORT"));
    //: Shortcut key for starting the transfer
    setSoftKeyText(F4, tr("START"));
}

void ScreenDataTransfer::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Back);
        break;
    case F2:
        d->nextOperation();
        break;
    case F3:
        d->nextPort();
        break;
    case F4:
    case F6:
        start();
        break;
    default:
        break;
    }
}

void ScreenDataTransfer::start()
{
    m_messageShown = false;
    if (ScreenMemoryUsage::checkMemoryUsage() > ScreenMemoryUsage::memoryWarningLevelPercent)
        ScreenMemoryUsage::showMemoryWarning(ScreenMemoryUsage::memoryWarningLevelPercent);

    UsbDriveController *usb = usbDrives();
    bool succeeded = true;
    if (d->getCurrentPort() == Private::UsbMemoryStick) {
        if (!usb->openUsbStick()) {
            showError(tr("Error opening USB Memory Drive"));
        } else {
            m_drivePath = usb->getUsbStickDrivePath();
            succeeded = performMemStickOperation();
        }
        // Unmounted whatever happened, so the stick can be pulled.
        usb->closeUsbStick();
    } else if (Private::isExport(d->getCurrentOperation())) {
        if (usb->setMode(UsbDriveController::LocalDrive) != UsbDriveController::LocalDrive) {
            showError(tr("Error opening Internal Drive"));
            return;
        }
        m_drivePath = usb->getUsbDeviceDrivePath();
        succeeded = performPCDriveOperation();
    } else {
        if (usb->setMode(UsbDriveController::LocalDrive) == UsbDriveController::LocalDrive)
            m_drivePath = usb->getUsbDeviceDrivePath();
        if (usb->setMode(UsbDriveController::UsbExport) != UsbDriveController::UsbExport) {
            showError(tr("Error opening External Drive"));
            return;
        }
        ScreenInfo info(Canvas::instance());
        info.setTitle(tr("Import Data"));
        info.setType(ScreenInfo::OkType);
        info.setText(tr("Import Data"));
        info.setInformativeText(tr("Attach the unit to a PC via a USB cable and copy the data file to the removable "
                                   "drive that appears.  \n Then press Ok"));
        // Nothing cancels the import: OK is the only key.
        info.exec();
        succeeded = performPCDriveOperation();
    }
    // An operation's own message tells more than the general one.
    if (!succeeded && !m_messageShown)
        showError(tr("Error copying files"));
}

bool ScreenDataTransfer::performPCDriveOperation()
{
    return performOperation(TransferDrive);
}

bool ScreenDataTransfer::performMemStickOperation()
{
    return performOperation(MemoryStick);
}

bool ScreenDataTransfer::performBlueToothOperation()
{
    return true;
}

bool ScreenDataTransfer::performOperation(Drive drive)
{
    const int operation = d->getCurrentOperation();
    if (Private::isExport(operation))
        return exportToDrive(drive, operation);
    return importFromDrive(drive, operation);
}

TransferExport::Kind ScreenDataTransfer::exportKind(int operation)
{
    switch (operation) {
    case Private::ExportCsvFull:
        return TransferExport::CsvFull;
    case Private::ExportCsvSummary:
        return TransferExport::CsvSummary;
    case Private::ExportTestSequences:
        return TransferExport::Sequences;
    default:
        return TransferExport::Results;
    }
}

QString ScreenDataTransfer::exportFileName(int operation) const
{
    QString pattern = DateTimeSettings::dateFormatString(Backend::instance()->dateTimeSettings()->dateFormat());
    pattern.remove(QLatin1Char('/'));
    pattern += QStringLiteral("_hhmmss");
    return TransferExport::fileName(exportKind(operation), QDateTime::currentDateTime().toString(pattern));
}

bool ScreenDataTransfer::exportToDrive(Drive drive, int operation)
{
    // Within one second a second export gets the same name and replaces the first.
    TransferExport::Count count;
    const bool written = TransferExport::write(exportKind(operation), Platform::path(m_drivePath),
                                               exportFileName(operation), m_fileList, *results(), *sequences(), count);

    const bool sequencesExport = operation == Private::ExportTestSequences;
    if (drive == TransferDrive) {
        // The PC gets its drive back in every case, also after a failed write.
        if (usbDrives()->setMode(UsbDriveController::UsbExport) != UsbDriveController::UsbExport) {
            showError(tr("Error opening External Drive"));
            return false;
        }
        if (!written)
            return false;
        if (count.written < count.asked)
            return showIncomplete(drive, sequencesExport, count);
        showCompletion(tr("Transfer Ready"),
                       sequencesExport ? tr("Sequences ready for copying.\nAttach the unit to a Pc via a USB cable "
                                            "and copy the sequences file from the removable drive that appears.")
                                       : tr("Results ready for copying.\nAttach the unit to a Pc via a USB cable and "
                                            "copy the results file from the removable drive that appears."));
        return true;
    }

    if (!written)
        return false;
    // The operator may pull the stick as soon as the message shows: the
    // file, or the removal of one that holds no record, must be on it.
    if (Platform::execute(QStringLiteral("sync")) != 0) {
        qCWarning(lcScreens) << "sync failed after an export to" << m_drivePath;
        return false;
    }
    if (count.written < count.asked)
        return showIncomplete(drive, sequencesExport, count);
    showCompletion(tr("Transfer Complete"),
                   sequencesExport ? tr("The sequences have been successfully copied to the USB memory device")
                                   : tr("The results have been successfully copied to the USB memory device"));
    return true;
}

bool ScreenDataTransfer::showIncomplete(Drive drive, bool sequencesExport, const TransferExport::Count &count)
{
    ScreenInfo info(Canvas::instance());
    info.setType(ScreenInfo::OkType);
    if (count.written == 0) {
        //: Title of the screen shown when an export wrote none of its records and left no file
        info.setTitle(tr("Transfer Failed"));
        info.setText(sequencesExport ? tr("None of the sequences could be exported",
                                          "Every stored sequence was left out of the export")
                                     : tr("None of the chosen results could be read",
                                          "Every result chosen for the export was left out of it"),
                     ScreenInfo::Sentence);
        //: After an export that wrote none of its records: no file of it is on the drive
        info.setInformativeText(tr("No file was written."));
    } else {
        //: Title of the screen shown when an export left out records it could not read or export
        info.setTitle(tr("Transfer Incomplete"));
        // A sequence too long for a record reads well; only its record cannot be made.
        const QString text = sequencesExport
            ? tr("%1 of %2 sequences could not be exported and are not in the file",
                 "%1 is how many sequences were left out of the export, %2 how many there are")
            : tr("%1 of %2 results could not be read and are not in the file",
                 "%1 is how many results were left out of the export, %2 how many were chosen");
        info.setText(text.arg(count.asked - count.written).arg(count.asked), ScreenInfo::Sentence);
        info.setInformativeText(drive == TransferDrive
                                    ? tr("The others are ready for copying from the removable drive.",
                                         "After an export to the transfer drive that left out records; the drive is "
                                         "the one a PC sees over the USB cable")
                                    : tr("The others were copied to the USB memory device.",
                                         "After an export to a memory stick that left out records"));
    }
    info.exec();
    // The screen's general failure message would only repeat this one.
    m_messageShown = true;
    return false;
}

bool ScreenDataTransfer::importFromDrive(Drive drive, int operation)
{
    if (drive == TransferDrive) {
        UsbDriveController *usb = usbDrives();
        if (usb->setMode(UsbDriveController::LocalDrive) != UsbDriveController::LocalDrive) {
            showError(tr("Error opening Internal Drive"));
            return false;
        }
        m_drivePath = usb->getUsbDeviceDrivePath();
    }

    const QStringList names = importFileNames(operation);
    if (drive == TransferDrive) {
        qCDebug(lcScreens, "Import from the transfer drive: %s", qUtf8Printable(printableNames(names)));
        // Without a results file the PC copied nothing to import: no
        // completion, and the screen reports the failure.
        if (operation == Private::ImportResults && names.isEmpty())
            return false;
    }

    // What was imported before a failure stays; later files are not read.
    const QDir dir(Platform::path(m_drivePath));
    for (const QString &name : names) {
        if (!importFile(dir.filePath(name), drive, operation))
            return false;
    }
    showCompletion(tr("Import Complete"), importCompletionText(drive, operation));
    // The transfer drive stays mounted inside the unit until the next START.
    return true;
}

QStringList ScreenDataTransfer::importFileNames(int operation) const
{
    switch (operation) {
    case Private::ImportResults:
        return matchingFiles(m_drivePath, ResultsImportFileName);
    case Private::ImportTestSequences:
        return matchingFiles(m_drivePath, SequencesImportFileName);
    default:
        break;
    }
    // The record files that exports leave on a drive are no graph text.
    const QStringList records
        = matchingFiles(m_drivePath, ResultsImportFileName) + matchingFiles(m_drivePath, SequencesImportFileName);
    QStringList names;
    for (const QString &name : matchingFiles(m_drivePath, RefGraphImportFileName)) {
        if (records.contains(name))
            qCDebug(lcScreens, "Not a reference graph file: %s", qUtf8Printable(LogText::printable(name)));
        else
            names << name;
    }
    return names;
}

bool ScreenDataTransfer::importFile(const QString &path, Drive drive, int operation)
{
    QFile file(path);
    // Graph files are text: a PC's CR LF reaches the reader as LF.
    QIODevice::OpenMode mode = QIODevice::ReadOnly;
    if (operation == Private::ImportRefGraph && drive == TransferDrive)
        mode |= QIODevice::Text;
    if (!file.open(mode)) {
        showError(tr("Error reading file"));
        return false;
    }
    switch (operation) {
    case Private::ImportResults:
    case Private::ImportTestSequences: {
        // A file of the other store's records, whose name matches this
        // import's filter too, imports nothing: no completion for it.
        TransferRecords::ImportCount count;
        const int imported = operation == Private::ImportResults ? results()->readApplianceResultsFromFile(file, &count)
                                                                 : sequences()->readTestSequencesFromFile(file, &count);
        if (imported >= 0)
            return true;
        if (count.kept > 0)
            return showImportIncomplete(operation == Private::ImportTestSequences, count);
        showError(tr("Error reading file"));
        return false;
    }
    default:
        if (!importRefGraphs(file)) {
            showError(tr("Error importing graphs"));
            return false;
        }
        return true;
    }
}

bool ScreenDataTransfer::showImportIncomplete(bool sequencesImport, const TransferRecords::ImportCount &count)
{
    ScreenInfo info(Canvas::instance());
    info.setType(ScreenInfo::OkType);
    info.setTitle(tr("Error reading file"));
    const QString text = sequencesImport
        ? tr("%1 of %2 sequences in the file were imported",
             "%1 is how many sequences of a damaged or cut file were stored, %2 how many the file announces")
        : tr("%1 of %2 results in the file were imported",
             "%1 is how many results of a damaged or cut file were stored, %2 how many the file announces");
    info.setText(text.arg(count.kept).arg(count.announced), ScreenInfo::Sentence);
    // A file damaged only after its last announced record (its end record
    // cut) stored every one of them: there are no others.
    if (count.kept < count.announced)
        info.setInformativeText(tr("The others were not imported.",
                                   "After an import that stored only some records of a damaged or cut file"));
    info.exec();
    // The screen's general failure message would only repeat this one.
    m_messageShown = true;
    return false;
}

QString ScreenDataTransfer::importCompletionText(Drive drive, int operation) const
{
    switch (operation) {
    case Private::ImportResults:
        return tr("Results import completed.");
    case Private::ImportTestSequences:
        return tr("Sequences import completed.");
    default:
        return drive == TransferDrive ? tr("Reference Graph import completed.")
                                      : tr("Reference Graphs import completed.");
    }
}

bool ScreenDataTransfer::importRefGraphs(QFile &file)
{
    // Any other ".vqr" file on the drive is not a graph file and is passed over.
    if (!file.peek(TestSequenceManager::MaxRefGraphFileSize + 1).contains(RefGraphSectionMarker)) {
        qCDebug(lcScreens, "No reference graph in %s", qUtf8Printable(LogText::printable(file.fileName())));
        return true;
    }
    return sequences()->readRefGraphsFromFile(file);
}

void ScreenDataTransfer::showError(const QString &text)
{
    m_messageShown = true;
    showGreenRedMessage(text, QString(), tr("OK"), 1, true);
}

void ScreenDataTransfer::showCompletion(const QString &title, const QString &informativeText)
{
    ScreenInfo info(Canvas::instance());
    info.setTitle(title);
    info.setType(ScreenInfo::BackType);
    info.setText(title);
    info.setInformativeText(informativeText);
    info.exec();
}
