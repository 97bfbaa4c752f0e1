#pragma once

#include "ScreenBase.h"

class ScreenMenuPrivate;

// A screen with a list of choices. Rows can be bound to the soft keys: the
// key carries a short label, and pressing it highlights its row. The wheel
// moves the highlight with wrap-around; the green key and the encoder push
// press the soft key bound to the highlighted row, so that a menu can be
// worked by wheel and push alone.
class ScreenMenu : public ScreenBase
{
public:
    explicit ScreenMenu(QWidget *parent = nullptr);
    ~ScreenMenu() override;

    void setMenuItems(const QStringList &items);
    // Items whose ends (keptEnds, row by row, each the end of its item; empty
    // for none) stay whole when a row is too long for the list: the text
    // before the end gives way.
    void setMenuItems(const QStringList &items, const QStringList &keptEnds);
    void mapItemIndexToSoftKey(int row, const QString &label, ScreenBase::SoftKey key);
    void setItemSize(const QSize &size, int spacing);
    void setCurrentIndex(int row);
    int currentIndex() const;
    void setMessageText(const QString &text);
    void setMessageVisible(bool visible);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenMenuPrivate *d;
};
