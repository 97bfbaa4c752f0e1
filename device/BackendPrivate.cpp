#include "BackendPrivate.h"

#include "AvrTtyHandler.h"
#include "BluetoothFavourites.h"
#include "DateTimeSettings.h"
#include "HFLeakageTestDetails.h"
#include "LanguageSettingsImpl.h"
#include "MeasurementBoardController.h"
#include "ReturnElectrodeMonitoringControllerImpl.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "UsbDriveController.h"

// The order is observable: each step may send bytes or run shell commands, and
// later steps find the earlier services running.
BackendPrivate::BackendPrivate()
{
    // 1. Bluetooth favourites: creates the module driver on /dev/ttyAPP3 and
    //    switches the module to multiplexed frames.
    m_bluetoothFavourites = new BluetoothFavourites(this);

    // 2. REM controller.
    auto *remController = new ReturnElectrodeMonitoringControllerImpl(nullptr);
    m_remController = remController;

    // 3. The shared serial line: sends "a" to the IO and then to the measurement microcontroller.
    m_avrTty = new AvrTtyHandler(QStringLiteral("/dev/ttyAPP1"), TtyHandler::Baud115200, nullptr);

    // 4. Measurement controller (switches both relay lines off).
    m_measurementController = new MeasurementBoardController(nullptr);

    // 5, 6. Chunks from the measurement microcontroller go to the measurement
    //    controller, those from the IO microcontroller to the REM controller.
    m_avrTty->connectControllers(m_measurementController, remController);

    // 7. Language settings, initialised (installs the stored translation).
    LanguageSettingsImpl *languageSettings = new LanguageSettingsImpl;
    languageSettings->initialise();
    m_languageSettings = languageSettings;

    // 8. Test-code catalogue.
    m_leakageDetails = new HFLeakageTestDetails(nullptr);

    // 9. Date and time settings.
    m_dateTimeSettings = new DateTimeSettings(nullptr);

    // 10, 11. The two stores; each creates its data directories. A completed
    // appliance result takes its sequence from the sequence store.
    m_testSequenceManager = new TestSequenceManager(nullptr);
    m_testResultManager = new TestResultManager(nullptr, m_testSequenceManager);

    // 12. USB drive controller (offers the internal transfer drive at once).
    m_usbDriveController = new UsbDriveController(nullptr);
}
