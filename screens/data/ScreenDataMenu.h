#pragma once

#include "ScreenMenu.h"

// The data menu, opened by the main menu's F3: the stored results list (F2),
// the data transfer of every stored result (F3) and the Bluetooth favourites
// (F4). The green key and the encoder push open the highlighted item through
// its soft key; after an opened screen closes the highlight stays on its
// item. F1 and the red key close the menu with 0.
class ScreenDataMenu : public ScreenMenu
{
    Q_OBJECT
public:
    enum Row { ViewDataRow = 0, TransferDataRow = 1, FavouritesRow = 2 };

    explicit ScreenDataMenu(QWidget *parent = nullptr);
    ~ScreenDataMenu() override;

    // Title, items (highlighting the first) and key labels.
    void retranslate();

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    // Warns first when the data partition is nearly full (the transfer may
    // write to it), then opens the transfer on every stored result.
    void transferAll();
};
