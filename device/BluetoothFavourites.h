#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

class BlueToothManager;
class QTimer;

// The program's way to Bluetooth: owns the module driver, sets the module up
// at start-up, searches for devices, remembers a favourite computer and a
// favourite bar-code scanner in the settings store, calls a favourite, passes
// on what a connected peripheral sends and sets the name under which the
// instrument is seen.
class BluetoothFavourites : public QObject
{
    Q_OBJECT
public:
    enum Peripheral { Computer = 0, BarCode = 1 };

    // Ticks of the search timer in one search.
    static constexpr int blueToothSearchTime = 45;

    // The service's times, in milliseconds. The default is the instrument's;
    // this is the one place where it is changed, by tests. The driver's own
    // time-outs are set on the driver (BlueToothManager::setTimeouts()).
    struct Timing
    {
        int searchTickMs = 1000; // one tick of the search timer
    };

    explicit BluetoothFavourites(QObject *parent = nullptr);

    // Applies to searches started from now on.
    void setTiming(const Timing &timing) { m_timing = timing; }
    Timing timing() const { return m_timing; }

    const QMap<QByteArray, QString> &devices() const { return m_foundDevices; }
    void searchDevices();
    void connectDevice(BluetoothFavourites::Peripheral peripheral);
    void disconnectDevices();

    QByteArray deviceId(BluetoothFavourites::Peripheral peripheral) const;
    QString deviceName(BluetoothFavourites::Peripheral peripheral) const;
    void setDeviceId(BluetoothFavourites::Peripheral peripheral, const QByteArray &id);
    void setDeviceName(BluetoothFavourites::Peripheral peripheral, const QString &name);

    // Sends "SET BT NAME <name>": the name other devices see the instrument under.
    void setBluetoothName(QString name);

signals:
    void deviceMapChanged();
    void searchFinished();
    // Every piece of data from a connected peripheral, as it arrives.
    void btDataReceived(QByteArray data);

public slots:
    void processRxPacket(QByteArray rxPacket);
    void btReset();
    void btTimerTimeout();

private:
    QMap<QByteArray, QString> m_foundDevices;
    BlueToothManager *m_manager = nullptr;
    QTimer *m_searchTimer = nullptr;
    int m_nameIndex = 0;
    int m_searchTicks = 0;
    Timing m_timing;
};
