#include "ScreenMenuPrivate.h"

#include "ListViewItemDelegate.h"
#include "WholeRowsFit.h"

#include <QWheelEvent>

ScreenMenuPrivate::ScreenMenuPrivate(QWidget *parent)
    : QFrame(parent)
    , m_delegate(new ListViewItemDelegate(this))
{
    ui.setupUi(this);
    ui.messageLabel->hide();
    ui.listWidget->setItemDelegate(m_delegate);
    m_wholeRows = new WholeRowsFit(ui.listWidget);
    setItemSize(QSize(200, 20), 5);
}

ScreenMenuPrivate::~ScreenMenuPrivate() = default;

void ScreenMenuPrivate::setMenuItems(const QStringList &items, const QStringList &keptEnds)
{
    ui.listWidget->clear();
    if (items.isEmpty())
        return;
    ui.listWidget->addItems(items);
    for (int row = 0; row < items.size() && row < keptEnds.size(); ++row)
        ui.listWidget->item(row)->setData(ListViewItemDelegate::KeptEndRole, keptEnds.at(row));
    ui.listWidget->setCurrentRow(0);
    m_wholeRows->fitLater();
}

void ScreenMenuPrivate::setItemSize(const QSize &size, int spacing)
{
    m_delegate->setSize(size);
    ui.listWidget->setSpacing(spacing);
    // The text follows the item height; the last size appended is the one in force.
    if (size.height() >= 12)
        ui.listWidget->setStyleSheet(ui.listWidget->styleSheet()
                                     + QStringLiteral("font-size: %1px;").arg(size.height() - 5));
    ui.listWidget->doItemsLayout();
    m_wholeRows->fitLater();
}

void ScreenMenuPrivate::setCurrentIndex(int row)
{
    ui.listWidget->setCurrentRow(row);
}

int ScreenMenuPrivate::currentIndex() const
{
    // A list that takes the focus without a current row makes its first row
    // current without selecting it; only a selected row is highlighted.
    const QListWidgetItem *item = ui.listWidget->currentItem();
    return item && item->isSelected() ? ui.listWidget->currentRow() : -1;
}

void ScreenMenuPrivate::setMessageText(const QString &text)
{
    ui.messageLabel->setText(text);
}

void ScreenMenuPrivate::setMessageVisible(bool visible)
{
    ui.messageLabel->setVisible(visible);
}

void ScreenMenuPrivate::mapIndexToKey(int row, ScreenBase::SoftKey key)
{
    m_itemToKey.insert(row, key);
}

bool ScreenMenuPrivate::keyFromIndex(int row, ScreenBase::SoftKey *key) const
{
    const auto it = m_itemToKey.constFind(row);
    if (it == m_itemToKey.constEnd())
        return false;
    *key = it.value();
    return true;
}

void ScreenMenuPrivate::setCurrentIndexFromKey(ScreenBase::SoftKey key)
{
    // The map is ordered by row, so the first match is the lowest bound row.
    for (auto it = m_itemToKey.constBegin(); it != m_itemToKey.constEnd(); ++it) {
        if (it.value() == key) {
            setCurrentIndex(it.key());
            return;
        }
    }
}

void ScreenMenuPrivate::wheelEvent(QWheelEvent *event)
{
    // The list leaves the wheel events sent to it to this frame: one row per
    // event, whatever the size of the turn, wrapping at both ends.
    event->accept();
    const int count = ui.listWidget->count();
    if (count == 0)
        return;
    const int direction = event->angleDelta().y() > 0 ? 1 : -1;
    int row = (currentIndex() + direction) % count;
    if (row < 0)
        row = count - 1;
    ui.listWidget->setCurrentRow(row);
}
