#pragma once

#include "ScreenBase.h"

class ScreenViewDataPrivate;

// The stored results list: one row per result file with its asset ID, test
// date and overall result, or "Damaged" for a file whose bytes do not add
// up. The wheel moves the selection with wrap-around; VIEW (F2, the green key
// or the push) opens the selected result's asset details, after saying so
// for a damaged one, and refills the table when they close (the result may
// have been deleted there); TRANSFER (F3) hands the selected file alone to the data
// transfer; SORT (F4) steps through the sort orders. Only F1 leaves, with 0.
class ScreenViewData : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenViewData(QWidget *parent = nullptr);
    ~ScreenViewData() override;

    ScreenViewDataPrivate *content() const { return d; }

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void retranslate();
    void openAssetDetails();

    ScreenViewDataPrivate *d;
};
