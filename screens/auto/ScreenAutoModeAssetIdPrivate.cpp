/*
 * Collects scanner packets into one asset ID and offers the stored sequences for choice. Each
 * packet is appended to m_scan and restarts m_scanTimer; when the timer runs out, the bytes
 * replace the field's text and the buffer is emptied for the next scan. Typed and scanned text
 * both leave through the field's textChanged, passed on as AssetIdChanged.
 */
#include "ScreenAutoModeAssetIdPrivate.h"

#include "Backend.h"
#include "BluetoothFavourites.h"
#include "TestSequenceManager.h"

int ScreenAutoModeAssetIdPrivate::s_scanSilenceMs = ScreenAutoModeAssetIdPrivate::DefaultScanSilenceMs;

ScreenAutoModeAssetIdPrivate::ScreenAutoModeAssetIdPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    getTestSequences();
    m_scanTimer.setSingleShot(true);
    // Never early: a scan ends only after the whole silence.
    m_scanTimer.setTimerType(Qt::PreciseTimer);
    // Read once here, so a later setScanSilenceMs does not reach this object.
    m_scanTimer.setInterval(s_scanSilenceMs);
    connect(ui.assetLineEdit, &QLineEdit::textChanged, this, &ScreenAutoModeAssetIdPrivate::AssetIdChanged);
    connect(Backend::instance()->bluetoothFavourties(), &BluetoothFavourites::btDataReceived, this,
            &ScreenAutoModeAssetIdPrivate::btDataReceived);
    connect(&m_scanTimer, &QTimer::timeout, this, &ScreenAutoModeAssetIdPrivate::btDataTimeout);
}

ScreenAutoModeAssetIdPrivate::~ScreenAutoModeAssetIdPrivate() = default;

QString ScreenAutoModeAssetIdPrivate::getAssetId() const
{
    return ui.assetLineEdit->text();
}

QString ScreenAutoModeAssetIdPrivate::getTestSequenceName() const
{
    return ui.testSequenceCombo->currentText();
}

void ScreenAutoModeAssetIdPrivate::getTestSequences()
{
    ui.testSequenceCombo->clear();
    ui.testSequenceCombo->addItems(Backend::instance()->testSequenceManager()->getTestSequenceList());
}

void ScreenAutoModeAssetIdPrivate::setScanSilenceMs(int ms)
{
    s_scanSilenceMs = ms;
}

void ScreenAutoModeAssetIdPrivate::btDataReceived(QByteArray ba)
{
    // With 250 bytes held, a packet of 20 adds its first 6; at 256 nothing more is added, yet the
    // timer still restarts.
    m_scan.append(ba.left(MaxScanBytes - m_scan.size()));
    m_scanTimer.start();
}

void ScreenAutoModeAssetIdPrivate::btDataTimeout()
{
    // The scanner sends the code as 8-bit text; nothing is trimmed, the field
    // cuts it to its length.
    ui.assetLineEdit->setText(QString::fromLatin1(m_scan));
    m_scan.clear();
}
