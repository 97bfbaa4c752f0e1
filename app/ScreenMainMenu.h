#pragma once

#include "ScreenMenu.h"

// The main menu, opened by the start-up screen's F1: automatic mode (F2),
// the data menu (F3) and the setup menu (F4). The green key and the encoder
// push open the highlighted item through its soft key; F1 and the red key
// close the menu with 0.
class ScreenMainMenu : public ScreenMenu
{
    Q_OBJECT
public:
    enum Row { AutoModeRow = 0, DataRow = 1, SetupRow = 2 };

    explicit ScreenMainMenu(QWidget *parent = nullptr);

    // Title, items (highlighting the first) and key labels.
    void retranslate();

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;
};
