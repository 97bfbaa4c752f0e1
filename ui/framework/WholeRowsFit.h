#pragma once

#include <QObject>

class QAbstractItemView;
class QSpacerItem;

// Keeps an item view of a box layout to a height of whole rows, so that no
// row shows cut in half at the end of a list or a table: the part of a row
// the viewport would hold beyond its whole rows goes to a gap below the view.
// A view scrolled to its end stays there. It fits the view whenever the view
// is resized (its form laid out again, a line above it coming or going) and
// when fit() is called. The rows are taken as all of one height.
class WholeRowsFit : public QObject
{
    Q_OBJECT
public:
    // Does nothing when the view is not an item of a box layout.
    explicit WholeRowsFit(QAbstractItemView *view);
    ~WholeRowsFit() override;

    void fit();
    // Fits once the event loop has laid the form out.
    void fitLater();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // From the top of one row to the top of the next.
    int rowPitch() const;
    // The space above the first row.
    int leadingSpace() const;

    QAbstractItemView *m_view;
    QSpacerItem *m_gap = nullptr;
    bool m_fitQueued = false;
};
