#pragma once

#include "ScreenBase.h"
#include "ui_ScreenMenu.h"

#include <QFrame>
#include <QMap>

class ListViewItemDelegate;
class WholeRowsFit;

// The content of a menu screen: the boxed message line, the list, and the
// bindings of rows to soft keys. The bindings are independent of the list's
// content, so reloading the items keeps them.
class ScreenMenuPrivate : public QFrame
{
    Q_OBJECT

public:
    explicit ScreenMenuPrivate(QWidget *parent = nullptr);
    ~ScreenMenuPrivate() override;

    void setMenuItems(const QStringList &items, const QStringList &keptEnds);
    void setItemSize(const QSize &size, int spacing);
    void setCurrentIndex(int row);
    int currentIndex() const;
    void setMessageText(const QString &text);
    void setMessageVisible(bool visible);

    void mapIndexToKey(int row, ScreenBase::SoftKey key);
    // The key bound to the row; false when the row has no binding.
    bool keyFromIndex(int row, ScreenBase::SoftKey *key) const;
    void setCurrentIndexFromKey(ScreenBase::SoftKey key);

    Ui_ScreenMenu ui;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QMap<int, ScreenBase::SoftKey> m_itemToKey;
    ListViewItemDelegate *m_delegate;
    WholeRowsFit *m_wholeRows;
};
