#pragma once

#include "ui_ScreenDataTransfer.h"

#include <QFrame>

// The content of the data transfer screen: the number of results handed
// over, the status, and the port and operation that F3 and F2 step through.
class ScreenDataTransferPrivate : public QFrame
{
    Q_OBJECT
public:
    // The drive a transfer uses. Bluetooth is reserved: no key selects it.
    enum TransferPort { UsbPcConnection = 0, UsbMemoryStick = 1, Bluetooth = 2 };
    // In the order F2 steps through them; 0 to 3 export, 4 to 6 import.
    enum TransferOperation {
        ExportVqr = 0,
        ExportCsvFull = 1,
        ExportCsvSummary = 2,
        ExportTestSequences = 3,
        ImportResults = 4,
        ImportRefGraph = 5,
        ImportTestSequences = 6
    };

    explicit ScreenDataTransferPrivate(QWidget *parent);
    ~ScreenDataTransferPrivate() override;

    void setNumAssets(int count);
    void nextPort();
    void nextOperation();
    int getCurrentPort() const;
    int getCurrentOperation() const;

    static bool isExport(int operation) { return operation >= ExportVqr && operation <= ExportTestSequences; }

    // Applies the form's texts in the current language, then the values the
    // screen has shown since it was made.
    void retranslate();

    Ui_ScreenDataTransfer ui;

private:
    void showPort();
    void showOperation();

    int m_currentPort = UsbPcConnection;
    int m_currentOperation = ExportVqr;
    int m_numAssets = -1;
    // Until F2 first steps, operation 0 shows the form's own label.
    bool m_operationStepped = false;
};
