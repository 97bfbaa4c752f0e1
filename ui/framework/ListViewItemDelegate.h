#pragma once

#include <QSize>
#include <QStyledItemDelegate>

// Draws every item of a menu list at one fixed size, whatever its text.
//
// A row too long for the list gives way in its middle: its start (the row's
// number) and its kept end stay whole, and the text between them is cut short
// with an ellipsis. The kept end is what the row is read for, a verdict or a
// test code: a QString under KeptEndRole, the end of the item's text.
class ListViewItemDelegate : public QStyledItemDelegate
{
public:
    static constexpr int KeptEndRole = Qt::UserRole + 1;

    explicit ListViewItemDelegate(QObject *parent = nullptr);
    ~ListViewItemDelegate() override;

    void setSize(const QSize &size);
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The option the row is drawn with, its shown text included.
    QStyleOptionViewItem rowOption(const QStyleOptionViewItem &option, const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QSize m_size { 200, 20 };
};
