#pragma once

#include "ScreenMenu.h"

// Chooses the language of the whole user interface among the six translations
// the instrument ships. The rows name the languages in their fixed form, the
// same in every language; F4, the green key and the push apply the
// highlighted one, F1 and the red key go back without a change.
class ScreenLanguage : public ScreenMenu
{
    Q_OBJECT
public:
    explicit ScreenLanguage(QWidget *parent = nullptr);
    ~ScreenLanguage() override;

    // The title and the F4 label in the language in force.
    void retranslate();

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;
};
