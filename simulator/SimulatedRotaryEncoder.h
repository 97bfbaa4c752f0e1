#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class SimulatedRoot;

// The rotary encoder's input event device under a simulated root: a FIFO at
// <root>/dev/input/eventN fed with the platform's native input event records,
// and the device's name where Linux publishes it,
// <root>/sys/class/input/eventN/device/name (the name request of the input
// layer does not work on a FIFO).
//
// Failure modes (chosen at construction):
//   NoFailure      a live device that delivers every record written to it
//   DeviceMissing  nothing is created under /dev/input
//   NameMissing    the device exists but publishes no name
//   EndOfFile      a plain file: the records written before the program
//                  reads are delivered, then the device reads as ended, as
//                  one that was unplugged
//   ReadError      every read of the device fails (a directory stands at
//                  the device path)
class SimulatedRotaryEncoder
{
public:
    enum Failure { NoFailure, DeviceMissing, NameMissing, EndOfFile, ReadError };

    // Linux event types used by the encoder's driver.
    enum EventType { SyncEvent = 0x00, KeyEvent = 0x01, RelativeEvent = 0x02 };

    struct Record
    {
        quint16 type;
        quint16 code;
        qint32 value;
    };

    explicit SimulatedRotaryEncoder(SimulatedRoot *root, const QString &eventName = QStringLiteral("event0"),
                                    const QByteArray &deviceName = QByteArrayLiteral("orvanel-rotary"),
                                    Failure failure = NoFailure);
    ~SimulatedRotaryEncoder();

    SimulatedRotaryEncoder(const SimulatedRotaryEncoder &) = delete;
    SimulatedRotaryEncoder &operator=(const SimulatedRotaryEncoder &) = delete;

    // Makes the device and its published name; false when it cannot.
    bool create();
    // Takes the device and its name away again.
    void remove();

    QString devicePath() const; // on the real file system
    QString eventName() const { return m_eventName; }

    // One turn of the given number of steps: a relative record with the
    // steps, then a synchronisation record, as the driver reports it.
    bool turn(int steps);
    // Relative records with the given values, nothing else.
    bool writeValues(const QList<int> &values);
    bool writeRecords(const QList<Record> &records);
    // Raw bytes, for records split across writes.
    bool writeBytes(const QByteArray &bytes);

    // Bytes written and not yet read by the program.
    int pendingBytes() const;

    // The native layout of one record (16 bytes on the instrument, 24 on a
    // 64-bit desktop).
    static QByteArray encode(const Record &record);
    static int recordSize();

private:
    SimulatedRoot *m_root;
    QString m_eventName;
    QByteArray m_deviceName;
    Failure m_failure;
    int m_fd = -1;
};
