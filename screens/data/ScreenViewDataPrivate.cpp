#include "ScreenViewDataPrivate.h"

#include "Backend.h"
#include "DateTimeSettings.h"
#include "WholeRowsFit.h"
#include "ZkVqrEnumerations.h"

#include <QHeaderView>
#include <QTableWidgetItem>

namespace {

enum Column { AssetColumn = 0, DateColumn = 1, StatusColumn = 2 };

// A cell sorted by its text as shown, in plain text order: the same order
// whatever the locale, and far quicker than a locale's collation on a table
// of thousands of rows.
class TextOrderItem : public QTableWidgetItem
{
public:
    explicit TextOrderItem(const QString &text)
        : QTableWidgetItem(text)
    {
    }

    bool operator<(const QTableWidgetItem &other) const override { return text() < other.text(); }
};

} // namespace

ScreenViewDataPrivate::ScreenViewDataPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    new WholeRowsFit(ui.dataTable);
    updateResultsList();
}

ScreenViewDataPrivate::~ScreenViewDataPrivate() = default;

QString ScreenViewDataPrivate::statusText(int status)
{
    switch (status) {
    case Zk::StatusPass:
        return tr("Pass");
    case Zk::StatusFail:
        return tr("Fail");
    case Zk::StatusUploaded:
        return tr("Uploaded");
    default:
        return tr("Unknown");
    }
}

QString ScreenViewDataPrivate::damagedText()
{
    //: Status of a stored result whose file is damaged: its bytes do not add up
    return tr("Damaged");
}

void ScreenViewDataPrivate::updateResultsList()
{
    const QVector<TestResultManager::ResultSummary> results
        = Backend::instance()->testResultManager()->getApplianceResultSummaries();
    DateTimeSettings *dateTime = Backend::instance()->dateTimeSettings();
    const QString dateFormat = DateTimeSettings::dateFormatString(dateTime->dateFormat());

    QTableWidget *table = ui.dataTable;
    // Thousands of rows: the table neither sorts nor paints while it fills.
    table->setSortingEnabled(false);
    table->setUpdatesEnabled(false);
    table->clearContents();
    table->setRowCount(results.size());
    for (int row = 0; row < results.size(); ++row) {
        const TestResultManager::ResultSummary &result = results.at(row);
        auto *asset = new TextOrderItem(result.assetId);
        asset->setData(Qt::UserRole, result.fileName);
        table->setItem(row, AssetColumn, asset);
        // A damaged file shows no date, never the values of another file.
        table->setItem(row, DateColumn, new TextOrderItem(result.testDate.date().toString(dateFormat)));
        table->setItem(row, StatusColumn,
                       new TextOrderItem(result.damaged ? damagedText() : statusText(result.status)));
    }
    table->resizeColumnToContents(AssetColumn);
    table->resizeColumnToContents(DateColumn);
    table->setUpdatesEnabled(true);

    // After a delete the kept row may lie past the new last row.
    m_selectedRow = qBound(0, m_selectedRow, qMax(0, results.size() - 1));
    // The state before date ascending, which every fill ends with.
    m_sortState = AssetDescending;
    setSort();
}

void ScreenViewDataPrivate::setSort()
{
    int column = DateColumn;
    Qt::SortOrder order = Qt::AscendingOrder;
    switch (m_sortState) {
    case DateAscending:
        m_sortState = DateDescending;
        order = Qt::DescendingOrder;
        break;
    case DateDescending:
        m_sortState = AssetAscending;
        column = AssetColumn;
        break;
    case AssetAscending:
        m_sortState = AssetDescending;
        column = AssetColumn;
        order = Qt::DescendingOrder;
        break;
    default:
        m_sortState = DateAscending;
        break;
    }
    // The cells' texts as shown decide: the date column is in text order.
    ui.dataTable->sortItems(column, order);
    reselectRow();
}

void ScreenViewDataPrivate::nextItem()
{
    m_selectedRow = m_selectedRow >= dataTableSize() - 1 ? 0 : m_selectedRow + 1;
    reselectRow();
}

void ScreenViewDataPrivate::previousItem()
{
    m_selectedRow = m_selectedRow <= 0 ? qMax(0, dataTableSize() - 1) : m_selectedRow - 1;
    reselectRow();
}

void ScreenViewDataPrivate::reselectRow()
{
    if (m_selectedRow < dataTableSize())
        ui.dataTable->selectRow(m_selectedRow);
}

QString ScreenViewDataPrivate::selectedFileName() const
{
    const QTableWidgetItem *item = ui.dataTable->item(m_selectedRow, AssetColumn);
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString ScreenViewDataPrivate::selectedAssetId() const
{
    const QTableWidgetItem *item = ui.dataTable->item(m_selectedRow, AssetColumn);
    return item ? item->text() : QString();
}

QString ScreenViewDataPrivate::openAsset(TestResultManager::StoredFile *found)
{
    const QString name = selectedFileName();
    TestResultManager::StoredFile state = TestResultManager::StoredFile::Unreadable;
    if (!name.isEmpty())
        Backend::instance()->testResultManager()->openApplianceResult(name, &state);
    if (found)
        *found = state;
    return name;
}

int ScreenViewDataPrivate::dataTableSize() const
{
    return ui.dataTable->rowCount();
}
