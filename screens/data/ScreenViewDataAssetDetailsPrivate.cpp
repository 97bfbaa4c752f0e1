/*
 * Writes the asset details into the form's labels and keeps no copy, so the owning screen must set
 * them again after the form is retranslated.
 */
#include "ScreenViewDataAssetDetailsPrivate.h"

#include "Backend.h"
#include "DateTimeSettings.h"

#include <QDateTime>

ScreenViewDataAssetDetailsPrivate::ScreenViewDataAssetDetailsPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
}

void ScreenViewDataAssetDetailsPrivate::setAssetId(const QString &assetId)
{
    ui.asset_value_label->setText(assetId);
}

void ScreenViewDataAssetDetailsPrivate::setDateTime(const QDateTime &dateTime)
{
    // The time format setting is not used here: always 24 hours with seconds.
    const QString format = DateTimeSettings::dateFormatString(Backend::instance()->dateTimeSettings()->dateFormat())
        + QStringLiteral("\nhh:mm:ss");
    // With hh and no AM/PM marker the hours run from 00 to 23: 2:05:09 in the afternoon shows as
    // 14:05:09.
    ui.testDate_value_label->setText(dateTime.toString(format));
}

void ScreenViewDataAssetDetailsPrivate::setTestSequence(const QString &name)
{
    ui.seq_value_label->setText(name);
}
