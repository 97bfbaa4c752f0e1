#pragma once

#include "ScreenBase.h"

#include <QDateTime>
#include <QString>

class ScreenViewDataAssetDetailsPrivate;

// One stored result's asset ID, test date and time and sequence name. F2
// lists the result's tests, F3 opens the sequence it was run with, F4 deletes
// the result file after a yes/no question (a deletion that fails is shown
// until OK) and closes the screen whatever the answer; F1 closes it. Always
// ends with 0.
//
// The tests and the sequence are read from the result store's current
// result, which the opener made this result (F2 and F3 read the file again
// first); when the file could not be read (setResultAvailable(false)) the
// store holds another result and F2 and F3 open nothing. For a damaged file,
// found so by the opener or by that second read, F2 and F3 show the "Result
// Damaged" screen instead.
class ScreenViewDataAssetDetails : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenViewDataAssetDetails(QWidget *parent = nullptr);
    ~ScreenViewDataAssetDetails() override;

    void setAssetId(const QString &assetId);
    // The result file that Delete removes; not shown.
    void setFilename(const QString &fileName);
    void setDateTime(const QDateTime &dateTime);
    void setTestSequence(const QString &name);
    void setResultAvailable(bool available);
    void setResultDamaged(bool damaged);

    // The OK screen saying that a result's file is damaged and that its
    // readings cannot be shown; returns when the operator closes it.
    static void showResultDamaged();

    ScreenViewDataAssetDetailsPrivate *content() const { return d; }

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void retranslate();
    // Makes this screen's result the store's current one again; false, with a
    // warning, when its file cannot be read, and after showing the "Result
    // Damaged" screen when it is damaged.
    bool readResultShown();
    void showTestResults();
    void showTestSequence();
    void askAndDelete();

    ScreenViewDataAssetDetailsPrivate *d;
    QString m_assetId;
    QString m_filename;
    QDateTime m_dateTime;
    QString m_testSequence;
    bool m_resultAvailable = true;
    bool m_resultDamaged = false;
};
