#pragma once

#include <QSize>
#include <QStyledItemDelegate>

// Draws every item of a menu list at one fixed size, whatever its text.
class ListViewItemDelegate : public QStyledItemDelegate
{
public:
    explicit ListViewItemDelegate(QObject *parent = nullptr);
    ~ListViewItemDelegate() override;

    void setSize(const QSize &size);
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QSize m_size { 200, 20 };
};
