/*
 * Builds the single registry object on the first instance() call and answers each getter by
 * forwarding it to the BackendPrivate made in the constructor.
 */
#include "Backend.h"

#include "BackendPrivate.h"

Backend *Backend::ms_instance = nullptr;

Backend *Backend::instance()
{
    // Check and store are separate steps without a lock, so the first call must return before
    // another thread makes one.
    if (!ms_instance) {
        // Stored only after the whole construction: a service constructor
        // that called instance() would otherwise find a half-built registry.
        Backend *backend = new Backend;
        ms_instance = backend;
    }
    return ms_instance;
}

Backend::Backend()
    : d(new BackendPrivate)
{
}

// Private, and no member here deletes the instance, so the registry lasts until the process ends.
Backend::~Backend()
{
    delete d;
}

AvrTtyHandler *Backend::avrTty() const
{
    // Constness stops at the pointer d, so a const getter can still hand out a modifiable service.
    return d->avrTty();
}
ReturnElectrodeMonitoringController *Backend::remController() const
{
    return d->remController();
}
DateTimeSettings *Backend::dateTimeSettings() const
{
    return d->dateTimeSettings();
}
LanguageSettings *Backend::languageSettings() const
{
    return d->languageSettings();
}
HFLeakageTestDetails *Backend::leakageDetails() const
{
    return d->leakageDetails();
}
BluetoothFavourites *Backend::bluetoothFavourties() const
{
    return d->bluetoothFavourties();
}
MeasurementBoardController *Backend::measurementController() const
{
    return d->measurementController();
}
TestSequenceManager *Backend::testSequenceManager() const
{
    return d->testSequenceManager();
}
TestResultManager *Backend::testResultManager() const
{
    return d->testResultManager();
}
UsbDriveController *Backend::usbDriveController() const
{
    return d->usbDriveController();
}
