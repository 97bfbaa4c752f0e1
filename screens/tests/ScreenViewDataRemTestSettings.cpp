#include "ScreenViewDataRemTestSettings.h"

#include <QIcon>

ScreenViewDataRemTestSettings::ScreenViewDataRemTestSettings(QWidget *parent)
    : ScreenAutoRemTestSettings(parent)
{
    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
    setSoftKeyText(F2, QString());
    setSoftKeyText(F3, QString());
    setSoftKeyText(F4, QString());
    disableInput();
}

ScreenViewDataRemTestSettings::~ScreenViewDataRemTestSettings() = default;

void ScreenViewDataRemTestSettings::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(0);
}
