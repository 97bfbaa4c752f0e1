/*
 * Gathers the device services behind read-only accessors. The constructor builds and wires the
 * services in a fixed order; after that an accessor only hands out a stored pointer. The services
 * are merely forward declared here, so code that calls one must also include that service's own
 * header.
 */
#pragma once

#include <QObject>

class AvrTtyHandler;
class BluetoothFavourites;
class DateTimeSettings;
class ReturnElectrodeMonitoringController;
class HFLeakageTestDetails;
class LanguageSettings;
class MeasurementBoardController;
class TestResultManager;
class TestSequenceManager;
class UsbDriveController;

// Holds one pointer per service, each set once by the constructor and never
// changed; none of the services is ever deleted.
class BackendPrivate : public QObject
{
public:
    BackendPrivate();

    AvrTtyHandler *avrTty() const { return m_avrTty; }
    // Typed as the interface; the constructor needs the concrete class only while wiring the
    // serial line to it.
    ReturnElectrodeMonitoringController *remController() const { return m_remController; }
    DateTimeSettings *dateTimeSettings() const { return m_dateTimeSettings; }
    LanguageSettings *languageSettings() const { return m_languageSettings; }
    HFLeakageTestDetails *leakageDetails() const { return m_leakageDetails; }
    BluetoothFavourites *bluetoothFavourties() const { return m_bluetoothFavourites; }
    MeasurementBoardController *measurementController() const { return m_measurementController; }
    // The result manager was given this same object, so both work on one sequence store.
    TestSequenceManager *testSequenceManager() const { return m_testSequenceManager; }
    TestResultManager *testResultManager() const { return m_testResultManager; }
    UsbDriveController *usbDriveController() const { return m_usbDriveController; }

private:
    // Created as a child of this object, unlike the services given a null parent. The null
    // initialisers matter during construction: an accessor called before its service exists
    // returns null.
    BluetoothFavourites *m_bluetoothFavourites = nullptr;
    DateTimeSettings *m_dateTimeSettings = nullptr;
    LanguageSettings *m_languageSettings = nullptr;
    ReturnElectrodeMonitoringController *m_remController = nullptr;
    HFLeakageTestDetails *m_leakageDetails = nullptr;
    AvrTtyHandler *m_avrTty = nullptr;
    MeasurementBoardController *m_measurementController = nullptr;
    TestSequenceManager *m_testSequenceManager = nullptr;
    TestResultManager *m_testResultManager = nullptr;
    UsbDriveController *m_usbDriveController = nullptr;
};
