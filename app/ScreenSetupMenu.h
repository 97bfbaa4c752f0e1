#pragma once

#include "ScreenMenu.h"

#include <QString>

// The setup menu, opened from the main menu: test sequences (F2), time and
// date (F3), language and the memory usage with the factory restore (green
// key or encoder push on their rows), and the About box (F4), which shows the
// versions and serial numbers of the instrument. F1 and the red key close
// the menu with 0.
class ScreenSetupMenu : public ScreenMenu
{
    Q_OBJECT
public:
    enum Row { TestSequencesRow = 0, TimeDateRow = 1, LanguageRow = 2, FactoryRestoreRow = 3, AboutRow = 4 };

    explicit ScreenSetupMenu(QWidget *parent = nullptr);

    // Title, items (highlighting the first), item size and key labels.
    void retranslate();

    // The About box's text, from the versions and serial numbers in the
    // settings store.
    static QString aboutText();

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void showAbout();
};
