/*
 * Holds the chosen port and operation of the transfer and shows them in labels, together with the
 * number of assets. Stepping changes the stored value first and then redraws its label, and the
 * getters return that same value. A language change rebuilds the labels from this state.
 */
#include "ScreenDataTransferPrivate.h"

ScreenDataTransferPrivate::ScreenDataTransferPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    m_currentPort = UsbPcConnection;
    m_currentOperation = ExportVqr;
    // Only the port label is written here; the operation label keeps the text the form gives it.
    showPort();
}

ScreenDataTransferPrivate::~ScreenDataTransferPrivate() = default;

void ScreenDataTransferPrivate::setNumAssets(int count)
{
    m_numAssets = count;
    ui.num_assets_value_label->setText(QString::number(count));
}

void ScreenDataTransferPrivate::nextPort()
{
    // The reserved Bluetooth port is never chosen.
    m_currentPort = m_currentPort == UsbPcConnection ? UsbMemoryStick : UsbPcConnection;
    showPort();
}

void ScreenDataTransferPrivate::nextOperation()
{
    // Relies on consecutive operation values from ExportVqr to ImportTestSequences. The last one
    // wraps to ExportVqr, and so does a value outside the range.
    m_currentOperation = (m_currentOperation >= ExportVqr && m_currentOperation < ImportTestSequences)
        ? m_currentOperation + 1
        : ExportVqr;
    m_operationStepped = true;
    showOperation();
}

int ScreenDataTransferPrivate::getCurrentPort() const
{
    return m_currentPort;
}

int ScreenDataTransferPrivate::getCurrentOperation() const
{
    return m_currentOperation;
}

void ScreenDataTransferPrivate::retranslate()
{
    // This puts the form's own texts back, so the labels that show state have to be written after
    // it. A negative count is left unshown, while zero is written.
    ui.retranslateUi(this);
    if (m_numAssets >= 0)
        setNumAssets(m_numAssets);
    showPort();
    if (m_operationStepped)
        showOperation();
}

void ScreenDataTransferPrivate::showPort()
{
    ui.port_value_label->setText(m_currentPort == UsbMemoryStick ? tr("USB Memory Stick") : tr("USB PC Connection"));
}

void ScreenDataTransferPrivate::showOperation()
{
    QString text;
    switch (m_currentOperation) {
    case ExportCsvFull:
        text = tr("Export CSV Full");
        break;
    case ExportCsvSummary:
        text = tr("Export CSV Summary");
        break;
    case ExportTestSequences:
        text = tr("Export Test Sequences");
        break;
    case ImportResults:
        text = tr("Import Results");
        break;
    case ImportRefGraph:
        text = tr("Import Ref Graph");
        break;
    case ImportTestSequences:
        text = tr("Import Test Sequences");
        break;
    // ExportVqr has no case of its own and gets its text here.
    default:
        text = tr("Export VQR");
        break;
    }
    ui.operation_value_label->setText(text);
}
