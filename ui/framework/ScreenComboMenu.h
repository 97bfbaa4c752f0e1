#pragma once

#include "ScreenMenu.h"

class QComboBox;

// The full-screen list of a combo box's entries, chosen with the wheel.
// exec() returns 0 when the highlighted entry was chosen and 6 when the
// operator went back; the opener then reads currentIndex().
class ScreenComboMenu : public ScreenMenu
{
    Q_OBJECT

public:
    // What exec() returns.
    enum Result { Chosen = 0, WentBack = 6 };

    ScreenComboMenu(QComboBox *comboBox, QWidget *parent = nullptr);
    ~ScreenComboMenu() override;

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    QComboBox *m_comboBox;
};
