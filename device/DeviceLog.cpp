/*
 * Defines the logging categories the other device code writes to; the last starts at info level,
 * the others with every level enabled.
 */
#include "DeviceLog.h"

Q_LOGGING_CATEGORY(lcMeasurement, "vxd.device.measurement")
Q_LOGGING_CATEGORY(lcRem, "vxd.device.rem")
Q_LOGGING_CATEGORY(lcBluetooth, "vxd.device.bluetooth")
Q_LOGGING_CATEGORY(lcUsb, "vxd.device.usb")
Q_LOGGING_CATEGORY(lcSerial, "vxd.device.serial")
Q_LOGGING_CATEGORY(lcGpio, "vxd.device.gpio")
Q_LOGGING_CATEGORY(lcFiles, "vxd.device.files")
Q_LOGGING_CATEGORY(lcClock, "vxd.device.clock")
Q_LOGGING_CATEGORY(lcLanguage, "vxd.device.language", QtInfoMsg)
