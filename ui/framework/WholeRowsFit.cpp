#include "WholeRowsFit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTableView>

namespace {

QBoxLayout *boxOf(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent ? qobject_cast<QBoxLayout *>(parent->layout()) : nullptr;
}

} // namespace

WholeRowsFit::WholeRowsFit(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
    QBoxLayout *box = boxOf(view);
    const int index = box ? box->indexOf(view) : -1;
    if (index < 0)
        return;
    m_gap = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    box->insertSpacerItem(index + 1, m_gap);
    view->installEventFilter(this);
}

WholeRowsFit::~WholeRowsFit() = default;

bool WholeRowsFit::eventFilter(QObject *watched, QEvent *event)
{
    // Shown, the view has its place: it is fitted before the first picture.
    // A resize comes while the layout is busy: fit once the layout is done.
    if (watched == m_view && event->type() == QEvent::Show)
        fit();
    else if (watched == m_view && event->type() == QEvent::Resize)
        fitLater();
    return QObject::eventFilter(watched, event);
}

void WholeRowsFit::fitLater()
{
    if (m_fitQueued)
        return;
    m_fitQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_fitQueued = false;
            fit();
        },
        Qt::QueuedConnection);
}

int WholeRowsFit::rowPitch() const
{
    if (const auto *table = qobject_cast<const QTableView *>(m_view)) {
        const QHeaderView *rows = table->verticalHeader();
        return rows->count() > 0 ? rows->sectionSize(0) : rows->defaultSectionSize();
    }
    const QAbstractItemModel *model = m_view->model();
    if (!model || model->rowCount() == 0)
        return 0;
    // A list keeps its spacing on both sides of every row.
    return m_view->visualRect(model->index(0, 0)).height() + 2 * leadingSpace();
}

int WholeRowsFit::leadingSpace() const
{
    const auto *list = qobject_cast<const QListView *>(m_view);
    return list ? list->spacing() : 0;
}

void WholeRowsFit::fit()
{
    QBoxLayout *box = boxOf(m_view);
    if (!m_gap || !box)
        return;
    const QScrollBar *bar = m_view->verticalScrollBar();
    const bool atEnd = bar->maximum() > 0 && bar->value() == bar->maximum();
    int gap = 0;
    const int pitch = rowPitch();
    if (!m_view->isHidden() && pitch > 0) {
        // Lay the form out with the current gap first: the view and the gap
        // share the height the form leaves them.
        box->activate();
        // The rows stand one pitch apart, the first a lead below the top
        // (scrolled, a row's lead stays above the top): a height from a
        // lead above a row's top to a lead below it shows only whole rows.
        const int height = m_view->viewport()->height() + m_gap->geometry().height();
        const int lead = leadingSpace();
        if (height > 0)
            gap = qMax(0, height - ((height + lead) / pitch * pitch + lead));
    }
    if (gap != m_gap->sizeHint().height()) {
        m_gap->changeSize(0, gap, QSizePolicy::Minimum, QSizePolicy::Fixed);
        box->invalidate();
        box->activate();
    }
    if (atEnd)
        m_view->scrollToBottom();
}
