#pragma once

#include "ui_ScreenAutoModeAssetId.h"

#include <QByteArray>
#include <QFrame>
#include <QString>
#include <QTimer>

// The content of the automatic-mode screen: the asset ID, typed or read by
// the favourite bar-code scanner, and the stored sequence to run for it.
//
// A scan reaches the program in packets; they are collected until the scanner
// has been silent for the scan silence, and only then replace the asset ID.
class ScreenAutoModeAssetIdPrivate : public QFrame
{
    Q_OBJECT
public:
    // The scanner's silence that ends a scan, as the instrument has it.
    static constexpr int DefaultScanSilenceMs = 200;
    // A scan longer than this is cut: the field keeps 25 characters anyway,
    // and a scanner that never falls silent must not grow the buffer.
    static constexpr int MaxScanBytes = 256;

    explicit ScreenAutoModeAssetIdPrivate(QWidget *parent);
    ~ScreenAutoModeAssetIdPrivate() override;

    QString getAssetId() const;
    QString getTestSequenceName() const;
    // Fills the sequence list with the stored sequences, the first one chosen.
    void getTestSequences();

    // The silence that ends a scan for screens built from now on; tests
    // lengthen it so that a loaded machine cannot split a scan.
    static void setScanSilenceMs(int ms);

    Ui_ScreenAutoModeAssetId ui;

signals:
    void AssetIdChanged(QString str);

protected slots:
    void btDataReceived(QByteArray ba);
    void btDataTimeout();

private:
    QByteArray m_scan;
    QTimer m_scanTimer;
    static int s_scanSilenceMs;
};
