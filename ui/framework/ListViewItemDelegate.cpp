#include "ListViewItemDelegate.h"

ListViewItemDelegate::ListViewItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

ListViewItemDelegate::~ListViewItemDelegate() = default;

void ListViewItemDelegate::setSize(const QSize &size)
{
    m_size = size;
}

QSize ListViewItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_size;
}
