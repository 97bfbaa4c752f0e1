/*
 * Passes the list work on to its content frame and translates keys into highlight moves or button
 * clicks. A bound soft key only moves the highlight here; ending the screen is left to a subclass
 * that overrides softKeyPressed().
 */
#include "ScreenMenu.h"

#include "ScreenMenuPrivate.h"

#include <QPushButton>

ScreenMenu::ScreenMenu(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenMenuPrivate(this))
{
    setScreenWidget(d);
}

ScreenMenu::~ScreenMenu() = default;

void ScreenMenu::setMenuItems(const QStringList &items)
{
    d->setMenuItems(items, {});
}

void ScreenMenu::setMenuItems(const QStringList &items, const QStringList &keptEnds)
{
    d->setMenuItems(items, keptEnds);
}

void ScreenMenu::mapItemIndexToSoftKey(int row, const QString &label, ScreenBase::SoftKey key)
{
    // A row holds one key, so binding it again replaces the former key.
    setSoftKeyText(key, label);
    d->mapIndexToKey(row, key);
}

void ScreenMenu::setItemSize(const QSize &size, int spacing)
{
    d->setItemSize(size, spacing);
}

void ScreenMenu::setCurrentIndex(int row)
{
    d->setCurrentIndex(row);
}

int ScreenMenu::currentIndex() const
{
    return d->currentIndex();
}

void ScreenMenu::setMessageText(const QString &text)
{
    d->setMessageText(text);
}

void ScreenMenu::setMessageVisible(bool visible)
{
    d->setMessageVisible(visible);
}

void ScreenMenu::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F2:
    case F3:
    case F4:
        d->setCurrentIndexFromKey(key);
        break;
    case F6:
    case RotKey: {
        ScreenBase::SoftKey bound;
        // Without a highlight currentIndex() is -1, which finds no key unless that row was bound.
        if (!d->keyFromIndex(currentIndex(), &bound))
            break;
        // A key that shows only an icon (the back arrow) is never pressed
        // this way: the operator confirms only labelled choices.
        QPushButton *button = softKey(bound);
        if (button && !button->text().isEmpty())
            button->animateClick(100);
        break;
    }
    default:
        break;
    }
}
