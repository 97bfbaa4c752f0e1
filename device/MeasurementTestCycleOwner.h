#pragma once

// What the measurement test cycle asks of the controller that owns it: the
// commands of each step and the readings to pass on. A call that passes
// something on may reach the screens' slots, which may stop, hold or restart
// the test before it returns.
class MeasurementTestCycleOwner
{
public:
    // Queues the set-load command with this load.
    virtual void requestLoad(float load) = 0;
    // Queues the on-time command of the section with the relay configuration
    // and load status of the test code.
    virtual void requestOnTime(int section, char configId, char loadStatus) = 0;
    // Queues the reading requests of the running section.
    virtual void requestReadings() = 0;
    // The off period begins: the requests still waiting are dropped and the
    // off-time command is queued.
    virtual void requestOffTime() = 0;
    // The off period is over; the next on period follows unless a slot
    // stopped or held the test.
    virtual void offTimeEnded() = 0;
    // False when a slot reset the link meanwhile: nothing may follow then.
    virtual bool rmsReading(float rms, float current, float power) = 0;
    virtual void peakReading(float vPos, float vNeg, float crestFactor, float impedance) = 0;
    // The test gets no usable readings: it ends as a failed link does
    // (relays off, link down, txFailed()).
    virtual void cannotMeasure() = 0;
    // The relay lines were written, with these values: what the ESU delivers
    // changes when they change.
    virtual void relaysWritten(bool cutOn, bool coagOn) = 0;

protected:
    ~MeasurementTestCycleOwner() = default;
};
