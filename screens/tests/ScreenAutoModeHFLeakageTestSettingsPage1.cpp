/*
 * Runs the first page of a locked step: going on writes the settings, runs the second page modally
 * and passes its exit code up through done() to whatever ran this page.
 */
#include "ScreenAutoModeHFLeakageTestSettingsPage1.h"

#include "Canvas.h"
#include "ScreenAutoModeHFLeakageTestSettingsPage2.h"
#include "TestScreenExitCode.h"

#include <QPointer>

ScreenAutoModeHFLeakageTestSettingsPage1::ScreenAutoModeHFLeakageTestSettingsPage1(QWidget *parent)
    : ScreenHFLeakageTestSettingsPage1(parent)
{
    // No way back from a running sequence; the step's values stay as they are.
    setSoftKeyText(F1, QString());
    setInputEnable(false);
}

ScreenAutoModeHFLeakageTestSettingsPage1::~ScreenAutoModeHFLeakageTestSettingsPage1() = default;

void ScreenAutoModeHFLeakageTestSettingsPage1::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F4:
    case F6:
        if (isNextEnabled()) {
            writeSettings();
            ScreenAutoModeHFLeakageTestSettingsPage2 nextPage(false, Canvas::instance());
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

void ScreenAutoModeHFLeakageTestSettingsPage1::runNextPage(ScreenHFLeakageTestSettingsPage2 &nextPage)
{
    // exec() spins its own event loop, in which this page may be destroyed; the guard then reads
    // null and done() is skipped. On PreviousPage nothing is called, so this page stays open.
    QPointer<ScreenAutoModeHFLeakageTestSettingsPage1> self(this);
    const int code = nextPage.exec();
    if (self && code != TestScreenExitCode::PreviousPage)
        done(code);
}
