#pragma once

#include "ScreenBase.h"
#include "TransferExport.h"
#include "TransferRecords.h"

#include <QString>
#include <QStringList>

class QFile;
class ScreenDataTransferPrivate;

// Moves results and sequences between the unit's stores and a drive: the
// transfer drive (a FAT image that a PC sees as a USB mass-storage device)
// or a USB memory stick. F2 chooses one of seven operations, F3 the drive,
// F4 or the green key starts; failures go to the message panel. The hosts
// hand over the result files that the result exports write.
class ScreenDataTransfer : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenDataTransfer(QWidget *parent = nullptr);
    ~ScreenDataTransfer() override;

    // Bare names of result files within the result store's directory.
    void setFileList(const QStringList &fileList);

    // Run the current operation on the drive the screen has prepared; true
    // when it succeeded. A failure that shows its own message on the panel
    // is not covered by the screen's general one.
    bool performPCDriveOperation();
    bool performMemStickOperation();
    // No transfer runs over Bluetooth: its port is never selected.
    bool performBlueToothOperation();

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    enum Drive { TransferDrive, MemoryStick };

    void retranslate();
    void start();
    bool performOperation(Drive drive);
    static TransferExport::Kind exportKind(int operation);
    bool exportToDrive(Drive drive, int operation);
    // Reports an export that left records out, in place of its completion
    // screen: nothing may say "successfully copied" then. One that left out
    // every record it was asked for has left no file: it failed. Returns false.
    bool showIncomplete(Drive drive, bool sequencesExport, const TransferExport::Count &count);
    bool importFromDrive(Drive drive, int operation);
    // The files on the drive that the import reads, in order.
    QStringList importFileNames(int operation) const;
    // Reads one file into its store; false, with the message shown, when it
    // cannot be opened, holds only records of the other store's kind, or
    // holds graphs the store refuses.
    bool importFile(const QString &path, Drive drive, int operation);
    // Reports a file not taken whole of which records were stored, with how
    // many of those it announces, in place of the bare read error: the
    // operator would believe nothing came in. It says that the others were
    // not imported only when some announced records were not. Returns false.
    bool showImportIncomplete(bool sequencesImport, const TransferRecords::ImportCount &count);
    bool importRefGraphs(QFile &file);
    QString importCompletionText(Drive drive, int operation) const;
    QString exportFileName(int operation) const;
    void showError(const QString &text);
    void showCompletion(const QString &title, const QString &informativeText);

    ScreenDataTransferPrivate *d;
    QStringList m_fileList;
    QString m_drivePath;
    // Set when the running START has put a message of its own on the panel.
    bool m_messageShown = false;
};
