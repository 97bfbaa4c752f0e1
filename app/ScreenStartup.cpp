#include "ScreenStartup.h"

#include "AppLog.h"
#include "Backend.h"
#include "Canvas.h"
#include "MeasurementBoardController.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"
#include "ScreenHFLeakageTestSettingsPage1.h"
#include "ScreenMainMenu.h"
#include "ScreenPowerTestMenu.h"
#include "ScreenRemoteControl.h"
#include "ScreenRunRemTest.h"
#include "ScreenStartupPrivate.h"
#include "Settings.h"
#include "SharedDefaults.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace {

int ms_versionTimeoutMs = ScreenStartup::DefaultVersionTimeoutMs;

// Message panels of this screen: 50-pixel images, the screen masked behind.
constexpr int MessageImageSize = 1;

} // namespace

void ScreenStartup::setVersionTimeoutMs(int milliseconds)
{
    ms_versionTimeoutMs = milliseconds;
}

int ScreenStartup::versionTimeoutMs()
{
    return ms_versionTimeoutMs;
}

ScreenStartup::ScreenStartup(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenStartupPrivate(this))
{
    setScreenWidget(d);
    retranslate();

    m_versionTimer = new QTimer(this);
    m_versionTimer->setSingleShot(true);
    connect(m_versionTimer, &QTimer::timeout, this, &ScreenStartup::versionTimeout);

    // Still the version of the previous run: this run's answer has not come.
    const float previousVersion
        = Settings().value(QLatin1String(Key_Measurement_AVR_Version), Default_Measurement_AVR_Version).toFloat();

    MeasurementBoardController *measurement = Backend::instance()->measurementController();
    m_links << connect(measurement, &MeasurementBoardController::versionDataReceived, this,
                       &ScreenStartup::versionDataReceived);
    m_links << connect(measurement, &MeasurementBoardController::eepromStatusDataReceived, this,
                       &ScreenStartup::eepromStatusReceived);
    m_links << connect(measurement, &MeasurementBoardController::txFailed, this, &ScreenStartup::measureTxFailed);
    // The IO microcontroller's chunks are a signal of the dialer's
    // implementation, not of the interface the registry hands out.
    auto *rem = qobject_cast<ReturnElectrodeMonitoringControllerImpl *>(Backend::instance()->remController());
    if (rem)
        m_links << connect(rem, &ReturnElectrodeMonitoringControllerImpl::ioAvrDataReceived, this,
                           &ScreenStartup::ioDataReceived);
    else
        qCWarning(lcApp)
            << "ScreenStartup: the REM controller reports no IO data; the handshake stops at the IO version";

    m_awaitingMeasurement = true;
    measurement->getFirmwareVersion();
    m_versionTimer->start(ms_versionTimeoutMs);
    setSoftKeysEnabled(false);

    if (previousVersion == 0.0f)
        d->setProductLabel(QStringLiteral("????"));
    else
        applyVersion(previousVersion, false);

    // Values that no controller reports in this run stay at these, and the
    // next start then shows "????".
    Settings settings;
    settings.setValue(QLatin1String(Key_Display_Version), displayVersion);
    settings.setValue(QLatin1String(Key_Measurement_AVR_Version), 0.0f);
    settings.setValue(QLatin1String(Key_IO_AVR_Version), 0.0f);
    settings.setValue(QLatin1String(Key_Measurement_Serial_Number), Default_Measurement_Serial_Number);
    settings.setValue(QLatin1String(Key_Measurement_CT_Serial_Number), Default_Measurement_CT_Serial_Number);
}

ScreenStartup::~ScreenStartup() = default;

void ScreenStartup::retranslate()
{
    setSoftKeyText(F1, tr("MENU", "Menu item"));
    setSoftKeyText(F2, tr("REM", "Menu item"));
    setSoftKeyText(F3, tr("HF\nLEAKAGE", "Menu item"));
    setSoftKeyText(F4, tr("POWER\nTEST", "Menu item"));
}

QString ScreenStartup::productLabel() const
{
    return d->productLabel();
}

bool ScreenStartup::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        d->retranslate();
    }
    return ScreenBase::event(event);
}

void ScreenStartup::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1: {
        ScreenMainMenu menu(Canvas::instance());
        menu.exec();
        break;
    }
    case F2: {
        ScreenRunRemTest rem(Canvas::instance());
        rem.exec();
        break;
    }
    case F3: {
        ScreenHFLeakageTestSettingsPage1 page(Canvas::instance());
        page.setAutoModeEnabled(false);
        page.exec();
        break;
    }
    case F4: {
        ScreenPowerTestMenu power(Canvas::instance());
        power.exec();
        break;
    }
    default:
        break;
    }
}

void ScreenStartup::LaunchRemoteControl()
{
    ScreenRemoteControl remote(Canvas::instance());
    remote.exec();
}

void ScreenStartup::applyVersion(float version, bool fromAnswer)
{
    const bool ostVarne = version >= ostVarneVersion;
    d->setProductLabel(ostVarne ? tr("ZELVO\nOST-VARNE", "Product label") : tr("ZELVO\n218+", "Product label"));
    Settings settings;
    settings.setValue(QLatin1String(Key_LoadIncrement), ostVarne ? 5 : 10);
    if (fromAnswer) {
        settings.setValue(QLatin1String(Key_ExternalLoadEnable), ostVarne);
        settings.setValue(QLatin1String(Key_HighDutyCycleEnable), ostVarne);
    }
}

void ScreenStartup::versionDataReceived(float ver, QString serialNumber, QString ctSerialNumber)
{
    // The controller has stored the version and both serial numbers.
    Q_UNUSED(serialNumber)
    Q_UNUSED(ctSerialNumber)
    m_awaitingMeasurement = false;
    applyVersion(ver, true);
    Backend::instance()->remController()->sendGetVersionCommand();
}

void ScreenStartup::ioDataReceived(QByteArray ba)
{
    // Whatever the chunk holds, the IO microcontroller is there.
    Q_UNUSED(ba)
    MeasurementBoardController *measurement = Backend::instance()->measurementController();
    // A failed link sends nothing until it is reset.
    if (measurement->getComandState() != MeasurementBoardController::CommsFailed)
        m_awaitingMeasurement = true;
    measurement->getCalStatus();
}

void ScreenStartup::eepromStatusReceived(char status)
{
    qCDebug(lcApp) << Q_FUNC_INFO << int(status);
    // Ends the handshake first: a slot that showed a message must not be
    // reached again by an answer that several IO chunks asked for.
    stopListening();
    m_versionTimer->stop();
    setSoftKeysEnabled(true);
    if (status == 1)
        showMessage(tr("Calibration constants corrupt"));
    else if (status == 2)
        showMessage(tr("Calibration data does not match firmware, please upload correct firmware"));
}

void ScreenStartup::measureTxFailed()
{
    // A failure while nothing of the handshake is open is another screen's
    // (a test run after the time-out), which shows it itself.
    if (!m_awaitingMeasurement)
        return;
    m_awaitingMeasurement = false;
    // The controller's state still reads idle while this is emitted; the
    // failure itself is all there is to report.
    showMessage(tr("Communication Failure"));
}

void ScreenStartup::versionTimeout()
{
    qCDebug(lcApp) << "ScreenStartup: no calibration status within" << m_versionTimer->interval() << "ms";
    showMessage(tr("Failed to get version numbers"));
    setSoftKeysEnabled(true);
    d->setProductLabel(QStringLiteral("????"));
}

void ScreenStartup::showMessage(const QString &text)
{
    showGreenRedMessage(text, QString(), tr("OK"), MessageImageSize, true);
}

void ScreenStartup::setSoftKeysEnabled(bool enabled)
{
    for (SoftKey key : { F1, F2, F3, F4 })
        softKey(key)->setEnabled(enabled);
}

void ScreenStartup::stopListening()
{
    for (const QMetaObject::Connection &link : qAsConst(m_links))
        disconnect(link);
    m_links.clear();
}
