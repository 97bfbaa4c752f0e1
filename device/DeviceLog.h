#pragma once

#include <QLoggingCategory>

// One category per device service, so a field log can follow one peer.
// QT_LOGGING_RULES turns levels on and off, for example
// QT_LOGGING_RULES="vxd.device.measurement.debug=false;vxd.device.language.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcMeasurement) // vxd.device.measurement: the measurement microcontroller's link
Q_DECLARE_LOGGING_CATEGORY(lcRem)         // vxd.device.rem: the REM dialer on the IO microcontroller
Q_DECLARE_LOGGING_CATEGORY(lcBluetooth)   // vxd.device.bluetooth: the module, its links and the favourites
Q_DECLARE_LOGGING_CATEGORY(lcUsb)         // vxd.device.usb: the internal drive and the memory sticks
Q_DECLARE_LOGGING_CATEGORY(lcSerial)      // vxd.device.serial: the shared serial line
Q_DECLARE_LOGGING_CATEGORY(lcGpio)        // vxd.device.gpio: relays and lines
Q_DECLARE_LOGGING_CATEGORY(lcFiles)       // vxd.device.files: file and file-system helpers
Q_DECLARE_LOGGING_CATEGORY(lcClock)       // vxd.device.clock: setting the date and time
// vxd.device.language: translations and the language catalogue. Its debug
// level (a line per catalogue entry at start-up) is off unless turned on.
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)
