/*
 * Copies a combo box's entries into a menu list once, at construction, and turns the keys into one
 * of two results. Entries added to the combo box later do not reach the list. Nothing here writes
 * the choice back to the combo box.
 */
#include "ScreenComboMenu.h"

#include <QComboBox>
#include <QPushButton>

ScreenComboMenu::ScreenComboMenu(QComboBox *comboBox, QWidget *parent)
    : ScreenMenu(parent)
    , m_comboBox(comboBox)
{
    setBackSoftKey();
    setSoftKeyText(F2, tr("SELECT", "Generic combo box select button text"));
    softKey(F2)->setEnabled(comboBox->count() > 0);
    setItemSize(QSize(200, 20), 0);

    if (comboBox->count() > 0) {
        setTitle(comboBox->windowTitle());
        QStringList items;
        items.reserve(comboBox->count());
        for (int i = 0; i < comboBox->count(); ++i)
            items.append(comboBox->itemText(i));
        setMenuItems(items);
        // Has to follow setMenuItems(), which puts the highlight on row 0.
        setCurrentIndex(comboBox->currentIndex());
    } else {
        setTitle(tr("%1 (Empty)", "Title when the combo box has no items. %1 in the former title")
                     .arg(comboBox->windowTitle()));
    }
}

ScreenComboMenu::~ScreenComboMenu() = default;

void ScreenComboMenu::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F2:
    case F6:
    case RotKey:
        done(Chosen);
        break;
    case F1:
    case F7:
        done(WentBack);
        break;
    default:
        break;
    }
}
