/*
 * Adapts the inherited settings page to viewing: the constructor switches NEXT on, and the key
 * handler either leaves the page or opens the second one.
 */
#include "ScreenViewDataHFLeakageTestSettingsPage1.h"

#include "Canvas.h"
#include "ScreenExitCode.h"
#include "ScreenViewDataHFLeakageTestSettingsPage2.h"
#include "TestScreenExitCode.h"

ScreenViewDataHFLeakageTestSettingsPage1::ScreenViewDataHFLeakageTestSettingsPage1(QWidget *parent)
    : ScreenAutoModeHFLeakageTestSettingsPage1(parent)
{
    setBackSoftKey();
    setNextEnabled(true);
}

ScreenViewDataHFLeakageTestSettingsPage1::~ScreenViewDataHFLeakageTestSettingsPage1() = default;

void ScreenViewDataHFLeakageTestSettingsPage1::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Closed);
        break;
    case F4:
    case F6:
        // F4 and F6 share this path. writeSettings() runs before the second page is constructed,
        // and that page is a local object, so it lives only until runNextPage() has returned.
        if (isNextEnabled()) {
            writeSettings();
            ScreenViewDataHFLeakageTestSettingsPage2 nextPage(false, Canvas::instance());
            runNextPage(nextPage);
        }
        break;
    case F7:
        done(TestScreenExitCode::TestAborted);
        break;
    default:
        break;
    }
}
