#pragma once

class TtyHandler;

// The USB serial port that the service screens offer a PC on the unit's USB
// device port, brought up in the one order the hardware allows: the internal
// transfer drive is taken back from the PC (its mass-storage function holds
// the device controller), the device controller driver is loaded, then the
// serial function, whose port appears as "/dev/ttyGS0". The first step that
// fails ends the bring-up; the operator is asked to restart the unit, so
// nothing is retried or undone.
class UsbSerialBringUp
{
public:
    enum Step { Succeeded = 0, InternalDriveFailed, DeviceControllerFailed, SerialFunctionFailed };

    // Runs the steps on the calling thread (the shell commands block until
    // they end). Returns the port, 9600 baud without flow control, owned by
    // the caller, or null with failedStep telling where it stopped.
    static TtyHandler *run(Step &failedStep);
};
