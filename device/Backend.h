#pragma once

#include <QObject>

class AvrTtyHandler;
class BackendPrivate;
class BluetoothFavourites;
class DateTimeSettings;
class HFLeakageTestDetails;
class LanguageSettings;
class MeasurementBoardController;
class ReturnElectrodeMonitoringController;
class TestResultManager;
class TestSequenceManager;
class UsbDriveController;

// The process-wide registry of the device services and the two data stores.
// The first instance() call creates every service in a fixed order; afterwards
// the registry only hands out pointers. No service constructor may call
// instance(): the pointer is stored only once the whole construction returned.
class Backend : public QObject
{
public:
    static Backend *instance();

    AvrTtyHandler *avrTty() const;
    ReturnElectrodeMonitoringController *remController() const;
    DateTimeSettings *dateTimeSettings() const;
    LanguageSettings *languageSettings() const;
    HFLeakageTestDetails *leakageDetails() const;
    BluetoothFavourites *bluetoothFavourties() const;
    MeasurementBoardController *measurementController() const;
    TestSequenceManager *testSequenceManager() const;
    TestResultManager *testResultManager() const;
    UsbDriveController *usbDriveController() const;

private:
    Backend();
    ~Backend() override;

    static Backend *ms_instance;
    BackendPrivate *d;
};
