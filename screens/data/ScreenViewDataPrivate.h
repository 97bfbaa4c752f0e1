#pragma once

#include "TestResultManager.h"
#include "ui_ScreenViewData.h"

#include <QFrame>
#include <QString>

// The table of the stored results list. Each row holds the asset ID (with
// the file name as Qt::UserRole data, the row's only link to its file), the
// date in the operator's date format and the status text; a damaged file's
// row holds the asset ID its name gives, no date and "Damaged". The selected row
// is kept by number: a sort moves the rows under it, a refill keeps it
// within the rows.
class ScreenViewDataPrivate : public QFrame
{
    Q_OBJECT
public:
    // The sort last applied; setSort() moves on to the next.
    enum SortState { DateAscending = 0, DateDescending = 1, AssetAscending = 2, AssetDescending = 3 };

    explicit ScreenViewDataPrivate(QWidget *parent);
    ~ScreenViewDataPrivate() override;

    // Fills the table from one summary read of every result file, then sorts
    // it by date ascending and selects the kept row.
    void updateResultsList();
    void setSort();
    // Move the selection by one row, wrapping at either end.
    void nextItem();
    void previousItem();
    void reselectRow();
    // The selected row's file name, or an empty name when the table is empty.
    QString selectedFileName() const;
    // The asset ID the selected row shows.
    QString selectedAssetId() const;
    // Makes the selected row's file the result store's current result and
    // returns its name; *found tells whether the file was whole, damaged or
    // could not be read.
    QString openAsset(TestResultManager::StoredFile *found);
    int dataTableSize() const;
    int selectedRow() const { return m_selectedRow; }
    int sortState() const { return m_sortState; }

    // The status text of an overall result byte.
    static QString statusText(int status);
    // The status text of a result whose file is damaged.
    static QString damagedText();

    Ui_ScreenViewData ui;

private:
    int m_selectedRow = 0;
    int m_sortState = AssetDescending;
};
