#pragma once

#include "ui_ScreenViewDataAssetDetails.h"

#include <QFrame>

class QDateTime;

// The labels of the asset details: asset ID, test date and time, sequence name.
class ScreenViewDataAssetDetailsPrivate : public QFrame
{
public:
    explicit ScreenViewDataAssetDetailsPrivate(QWidget *parent);

    void setAssetId(const QString &assetId);
    // The operator's date format, then the time on the 24-hour clock with
    // seconds on a line of its own; nothing for a null date.
    void setDateTime(const QDateTime &dateTime);
    void setTestSequence(const QString &name);

    Ui_ScreenViewDataAssetDetails ui;
};
