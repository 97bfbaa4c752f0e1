#include "ScreenViewDataHFLeakageTestSettingsPage1.h"

#include "Canvas.h"
#include "ScreenViewDataHFLeakageTestSettingsPage2.h"

#include <QIcon>

ScreenViewDataHFLeakageTestSettingsPage1::ScreenViewDataHFLeakageTestSettingsPage1(QWidget *parent)
    : ScreenAutoModeHFLeakageTestSettingsPage1(parent)
{
    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
    setNextEnabled(true);
}

ScreenViewDataHFLeakageTestSettingsPage1::~ScreenViewDataHFLeakageTestSettingsPage1() = default;

void ScreenViewDataHFLeakageTestSettingsPage1::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(0);
        break;
    case F4:
    case F6:
        if (isNextEnabled()) {
            writeSettings();
            ScreenViewDataHFLeakageTestSettingsPage2 nextPage(false, Canvas::instance());
            runNextPage(nextPage);
        }
        break;
    case F7:
        done(1);
        break;
    default:
        break;
    }
}
