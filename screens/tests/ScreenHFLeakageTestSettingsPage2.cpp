#include "ScreenHFLeakageTestSettingsPage2.h"

#include "Backend.h"
#include "MeasurementBoardController.h"
#include "ScreenHFLeakageTestSettingsPage2Private.h"

#include <QIcon>

ScreenHFLeakageTestSettingsPage2::ScreenHFLeakageTestSettingsPage2(bool viewOnly, QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenHFLeakageTestSettingsPage2Private(viewOnly, this))
    , viewOnly(viewOnly)
    , controller(Backend::instance()->measurementController())
{
    setScreenWidget(d);
    connect(controller, SIGNAL(hardwareStatusDataReceived(char)), this, SLOT(hardwareStatusDataReceived(char)));
    connect(controller, SIGNAL(txFailed()), this, SLOT(txFailed()));
    connect(this, SIGNAL(messageReturned(ScreenBase::MessageReturnCode)), this,
            SLOT(messageReturned(ScreenBase::MessageReturnCode)));

    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
    if (viewOnly) {
        setSoftKeyText(F2, QString());
        setSoftKeyText(F3, QString());
        setSoftKeyText(F4, QString());
        d->setInputEnabled(false);
    } else {
        setSoftKeyText(F2, tr("NEXT\nCIRCUIT", "Soft key: step to the next circuit"));
        setSoftKeyText(F3, tr("DIAGRAM/\nDETAIL", "Soft key: switch between circuit diagram and details"));
        setSoftKeyText(F4, tr("RUN", "Soft key: start the test"));
        d->setInputEnabled(true);
    }
}

ScreenHFLeakageTestSettingsPage2::~ScreenHFLeakageTestSettingsPage2() = default;

void ScreenHFLeakageTestSettingsPage2::setInputEnable(bool enable)
{
    d->setInputEnabled(enable);
}

void ScreenHFLeakageTestSettingsPage2::setTestCode(HFLeakageTestDetails::TestCode code)
{
    d->setTestCode(code);
}

void ScreenHFLeakageTestSettingsPage2::setLoad(int load)
{
    d->setLoad(load);
}

void ScreenHFLeakageTestSettingsPage2::setLimit(int limit)
{
    d->setLimit(limit);
}

void ScreenHFLeakageTestSettingsPage2::setInputWidgetsVisible(bool visible)
{
    d->setInputWidgetsVisible(visible);
}

void ScreenHFLeakageTestSettingsPage2::setTitle(const QString &title)
{
    ScreenBase::setTitle(title);
}

HFLeakageTestDetails::TestCode ScreenHFLeakageTestSettingsPage2::currentTestCode() const
{
    return d->currentTestCode();
}

int ScreenHFLeakageTestSettingsPage2::currentLoad() const
{
    return d->currentLoad();
}

int ScreenHFLeakageTestSettingsPage2::currentLimit() const
{
    return d->currentLimit();
}

void ScreenHFLeakageTestSettingsPage2::testComplete()
{
    if (viewOnly)
        done(ViewerClosed);
}

// The settings page answers the controller and its own messages when it
// starts a test. The viewer answers none of them: a hardware-status answer to
// a request of the page the viewer was opened from (START, then F3 before the
// answer came) must not make the viewer ask to start a test, and a failed link
// is shown by the running screen under the viewer.
void ScreenHFLeakageTestSettingsPage2::txFailed()
{
}

void ScreenHFLeakageTestSettingsPage2::hardwareStatusDataReceived(char status)
{
    Q_UNUSED(status)
}

void ScreenHFLeakageTestSettingsPage2::messageReturned(ScreenBase::MessageReturnCode code)
{
    Q_UNUSED(code)
}

void ScreenHFLeakageTestSettingsPage2::softKeyPressed(ScreenBase::SoftKey key)
{
    if (viewOnly) {
        if (key == F1)
            done(ViewerClosed);
        else if (key == F7)
            done(ViewerRedKey);
        return;
    }
    switch (key) {
    case F1:
        done(1);
        break;
    case F2:
        d->next();
        break;
    case F3:
        d->toggleDiagramDetails();
        break;
    default:
        break;
    }
}
