/*
 * Takes a locked step from its second page into the test: RUN calls requestStart(), the answer
 * arrives in messageReturned(), and an accepted one writes the keys, runs the test screen and
 * closes this page with its code.
 */
#include "ScreenAutoModeHFLeakageTestSettingsPage2.h"

#include "Canvas.h"
#include "ScreenAutoModeHFLeakageTestRunning.h"
#include "ScreenHFLeakageTestSettingsPage2Private.h"
#include "TestScreenExitCode.h"

#include <QPointer>

ScreenAutoModeHFLeakageTestSettingsPage2::ScreenAutoModeHFLeakageTestSettingsPage2(bool viewOnly, QWidget *parent)
    : ScreenHFLeakageTestSettingsPage2(viewOnly, parent)
{
    setSoftKeyText(F2, QString());
    setInputEnable(false);
}

ScreenAutoModeHFLeakageTestSettingsPage2::~ScreenAutoModeHFLeakageTestSettingsPage2() = default;

void ScreenAutoModeHFLeakageTestSettingsPage2::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(TestScreenExitCode::PreviousPage);
        break;
    case F3:
        d->toggleDiagramDetails();
        break;
    case F4:
    case F6:
        requestStart();
        break;
    case F7:
        done(TestScreenExitCode::TestAborted);
        break;
    default:
        break;
    }
}

void ScreenAutoModeHFLeakageTestSettingsPage2::messageReturned(ScreenBase::MessageReturnCode code)
{
    // An answer that takeStartAnswer() turns down ends here, before the keys are written or a test
    // runs.
    if (!takeStartAnswer(code))
        return;
    writeTestKeys();
    QPointer<ScreenAutoModeHFLeakageTestSettingsPage2> self(this);
    runTestAfterAnswer([self] {
        int result = TestScreenExitCode::TestAborted;
        {
            // The inner block destroys the running screen before done() closes this page; self is
            // tested after exec(), since the page may vanish while the test runs.
            ScreenAutoModeHFLeakageTestRunning running(Canvas::instance());
            result = running.exec();
        }
        // The step's outcome travels on to the runner unchanged.
        if (self)
            self->done(result);
    });
}
