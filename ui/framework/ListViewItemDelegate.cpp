#include "ListViewItemDelegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>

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

QStyleOptionViewItem ListViewItemDelegate::rowOption(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    return row;
}

void ListViewItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString end = index.data(KeptEndRole).toString();
    if (end.isEmpty() || !option->text.endsWith(end))
        return;
    const QWidget *widget = option->widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The style draws the text inside the item's text rectangle less a
    // margin on each side, and elides at the end what is wider than that.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, option, widget).width() - 2 * margin;
    const QFontMetricsF metrics(option->font);
    if (metrics.horizontalAdvance(option->text) <= room)
        return;
    // Shortened, the row keeps the ink of its end clear of the row's end.
    const qreal clear = 3;
    const QString start = option->text.left(option->text.size() - end.size());
    option->text
        = metrics.elidedText(start, Qt::ElideRight, qMax(qreal(0), room - clear - metrics.horizontalAdvance(end)))
        + end;
}
