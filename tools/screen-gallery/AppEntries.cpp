// The program's shell and setup: the start-up screen in each outcome of its
// handshake, the menus, About, language, time and date, and the service
// screens.
#include "EntrySupport.h"

#include "ScreenInfo.h"
#include "ScreenLanguage.h"
#include "ScreenMainMenu.h"
#include "ScreenRig.h"
#include "ScreenSetupMenu.h"
#include "ScreenStartup.h"
#include "ScreenTimeDate.h"
#include "Settings.h"
#include "SharedDefaults.h"
#include "SimulatedIoMicrocontroller.h"

#include <QLabel>

namespace {

const QString Area = QStringLiteral("Start-up, menus and setup");

using Mcu = SimulatedMeasurementMicrocontroller;

// The start-up screen pushed on the canvas as the program's bring-up pushes
// it, shown once its handshake has reached the outcome and its clock has
// ticked: the date and time stay empty until the clock's first tick.
void startup(Shot &shot, const QString &outcome, const std::function<bool(ScreenStartup &)> &ready)
{
    ScreenStartup screen(Canvas::instance());
    const auto *date = screen.findChild<QLabel *>(QStringLiteral("dateLabel"));
    // On failure this leaves startup() before the screen is shown; the condition below relies on
    // the label being there.
    QVERIFY(date);
    // Both conditions must hold at once, since the outcome may be reached before the clock has
    // filled the date. The lambda refers to locals of this function, so it must not be kept beyond
    // the call.
    shot.show(screen, outcome, [&] { return ready(screen) && !date->text().isEmpty(); });
}

bool handshakeOver(ScreenStartup &screen)
{
    // Tells only that the screen has stopped listening, not what the handshake brought.
    return !screen.isListening();
}

// The screen is not needed, but the parameter has to be there to fit the ready callback of
// startup().
bool messageUp(ScreenStartup &)
{
    return Shot::messageShown();
}

// The versions and serial numbers the handshake leaves in the settings.
void storeVersions(float measurement)
{
    Settings settings;
    settings.setValue(QLatin1String(Key_Measurement_AVR_Version), measurement);
    settings.setValue(QLatin1String(Key_IO_AVR_Version), 1.3f);
    settings.setValue(QLatin1String(Key_Display_Version), ScreenStartup::displayVersion);
    settings.setValue(QLatin1String(Key_Measurement_Serial_Number), QByteArray("AB-12345"));
    // Stored for every measurement version, so the two About entries differ only in the version
    // number; it decides whether the CT serial number appears.
    settings.setValue(QLatin1String(Key_Measurement_CT_Serial_Number), QByteArray("CT777"));
}

void about(Shot &shot, float measurementVersion)
{
    // The settings have to be in place before F4 opens the information screen that shows them.
    storeVersions(measurementVersion);
    ScreenSetupMenu menu(Canvas::instance());
    shot.driver().softKey(ScreenBase::F4).waitForTop<ScreenInfo>();
    shot.exec(menu);
}

} // namespace

// Builds the table of entries without rendering any. The lambdas capture nothing: each gets its
// rig and driver from the Shot it is called with, and sets up the simulation before startup()
// creates the screen, so that the handshake already meets it.
GalleryEntries appEntries()
{
    return {
        { QStringLiteral("startup-ready"), Area, QStringLiteral("Start-up: handshake through, firmware before 5.0"),
          [](Shot &shot) { startup(shot, QStringLiteral("the handshake's end"), handshakeOver); } },
        { QStringLiteral("startup-ready-ost-varne"), Area, QStringLiteral("Start-up: handshake through, firmware 5.0"),
          [](Shot &shot) {
              // The same version and serial numbers as the About entry for this firmware puts in
              // the settings.
              shot.rig().mcu->setVersion(5.2f, "AB-12345", "CT777");
              startup(shot, QStringLiteral("the handshake's end"), handshakeOver);
          } },
        { QStringLiteral("startup-calibration-corrupt"), Area, QStringLiteral("Start-up: calibration status 1"),
          [](Shot &shot) {
              shot.rig().mcu->setEepromStatus(1);
              // Waits for the message instead of the handshake's end, since the message is what
              // the picture is to show.
              startup(shot, QStringLiteral("the calibration message"), messageUp);
          } },
        { QStringLiteral("startup-calibration-mismatch"), Area, QStringLiteral("Start-up: calibration status 2"),
          [](Shot &shot) {
              shot.rig().mcu->setEepromStatus(2);
              startup(shot, QStringLiteral("the calibration message"), messageUp);
          } },
        { QStringLiteral("startup-link-failure"), Area,
          QStringLiteral("Start-up: the measurement link fails during the handshake"),
          [](Shot &shot) {
              shot.rig().mcu->injectFailure(Mcu::StaySilent, -1);
              // The microcontroller is silent here as in the time-out entry below. Short time-outs
              // in the controller let the link give up first, so its failure message appears and
              // not the screen's own time-out message.
              shot.rig().controller->setTimeouts(
                  MeasurementRig::timeouts(MeasurementRig::Short, MeasurementRig::Short));
              startup(shot, QStringLiteral("the link failure message"), messageUp);
          } },
        { QStringLiteral("startup-timeout"), Area, QStringLiteral("Start-up: no answer before the time-out"),
          [](Shot &shot) {
              shot.rig().mcu->injectFailure(Mcu::StaySilent, -1);
              // Here the controller keeps its time-outs and the screen's own limit is cut to 300
              // ms, so the screen gives up first. The setter is static and is called before
              // startup() creates the screen.
              ScreenStartup::setVersionTimeoutMs(300);
              startup(shot, QStringLiteral("the time-out message"), [](ScreenStartup &screen) {
                  // The message alone is not enough: the picture also waits until F1 is enabled,
                  // so it cannot show the key in its earlier state.
                  return screen.softKey(ScreenBase::F1)->isEnabled() && Shot::messageShown();
              });
          } },
        { QStringLiteral("main-menu"), Area, QStringLiteral("Main menu"), showPlain<ScreenMainMenu> },
        { QStringLiteral("setup-menu"), Area, QStringLiteral("Setup menu"), showPlain<ScreenSetupMenu> },
        { QStringLiteral("about"), Area, QStringLiteral("About, firmware before 5.0"),
          [](Shot &shot) { about(shot, 4.5f); } },
        { QStringLiteral("about-ct-serial"), Area, QStringLiteral("About, firmware 5.0 with the CT serial number"),
          [](Shot &shot) { about(shot, 5.2f); } },
        { QStringLiteral("language"), Area, QStringLiteral("Language"), showPlain<ScreenLanguage> },
        { QStringLiteral("time-date"), Area, QStringLiteral("Time and date"), showPlain<ScreenTimeDate> },
    };
}
