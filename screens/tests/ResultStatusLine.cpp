/*
 * Turns a status number into the look of two labels the caller passes in, keeping nothing between
 * calls.
 */
#include "ResultStatusLine.h"

#include <QLabel>

void ResultStatusLine::show(QLabel *statusLabel, QLabel *tickCrossLabel, int status)
{
    switch (status) {
    case 1:
        statusLabel->setText(tr("Pass", "Verdict of a test"));
        statusLabel->setStyleSheet(QStringLiteral("color: rgb(0, 170, 0);"));
        // Needed when the labels are reused: an earlier blank status has hidden this one, and
        // setting its text alone would not bring it back.
        statusLabel->show();
        tickCrossLabel->setStyleSheet(QStringLiteral("image: url(:/tick.png);"));
        tickCrossLabel->show();
        break;
    case 2:
        statusLabel->setText(tr("Fail", "Verdict of a test"));
        statusLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        statusLabel->show();
        tickCrossLabel->setStyleSheet(QStringLiteral("image: url(:/cross.png);"));
        tickCrossLabel->show();
        break;
    default:
        statusLabel->hide();
        tickCrossLabel->setStyleSheet(QString());
        break;
    }
}
