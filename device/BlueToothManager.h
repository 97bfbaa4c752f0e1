#pragma once

#include "BT_DEVICE.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class GpioPinController;
class QFile;
class QTimer;
class TtyHandler;

// Driver of the instrument's Bluetooth module on its own serial port, with the
// module's reset input on GPIO 22. The module takes ASCII command lines; once
// multiplexing is on, every command, answer and payload travels in a frame
//
//   0xBF, link, flags (0x00), length n, n payload bytes, link XOR 0xFF
//
// where link 0xFF is the module's control channel and every other link an
// open connection. Every answer and every piece of link data is reported
// through packetReceived(), whose first byte is a BtEventCode.
//
// In multiplexing mode only data frames on a link the module has reported
// open (CONNECT for a call, RING for a remote device that called in; NO
// CARRIER closes it) are reported as data: module chatter such as "READY." or
// "PAIR ... OK", and frames on links that are not open, are logged and
// dropped, so that nothing but a peripheral's data reaches the listeners.
class BlueToothManager : public QObject
{
    Q_OBJECT
public:
    enum BT_CONNECTION_TYPE { RFCOMM = 0, FTP = 1, OPP = 2 };

    // First byte of every packetReceived() array.
    enum BtEventCode {
        BtData = 0,        // link data or an unrecognised answer; the trimmed text follows
        BtConnected = 1,   // CONNECT for a listed device equal to the current device
        BtNoCarrier = 2,   // a listed device's link was closed
        BtDeviceFound = 3, // NAME answer; the device's name follows
        BtSdpOpp = 4,      // positive Object Push query for the current device
        BtObexSend = 5,    // the module asks for the next piece of a file
        BtSyntaxError = 6,
        BtCall = 7
    };

    // Largest payload one frame can carry (one length byte).
    static constexpr int maxFramePayload = 255;
    // Link numbers the module uses for connections; 0xFF is its control channel.
    static constexpr int maxLinkId = 254;
    // Bounds on what a misbehaving module can make the driver hold.
    static constexpr int maxLineLength = 1024;
    static constexpr int maxListedDevices = 255;
    static constexpr int filePacketSize = 150;

    // The driver's times, in milliseconds. The defaults are the instrument's;
    // this is the one place where they are changed, by tests.
    struct Timeouts
    {
        // A call whose answer is lost is given up after this time, so that the
        // next call (the scanner screen calls on every opening) is sent again.
        int callMs = 15000;
        // How long a reset holds the module's reset line.
        int resetPulseMs = 1000;
    };
    // Applies to calls and resets started from now on.
    void setTimeouts(const Timeouts &timeouts);
    Timeouts timeouts() const { return m_timeouts; }

    BlueToothManager(QString path, bool rtsCts, int interByteDelayUs, QObject *parent = nullptr);

    void setMuxModeActive(bool active);
    void setEchoOff();
    void setName(QString name);
    void sendBTInquiry(int inquiryLength);
    void callBTDevice(BT_DEVICE device, BT_CONNECTION_TYPE type);
    void closeBTLink(BT_DEVICE device);
    void closeAllBTLinks();
    void pairBTDevice(BT_DEVICE device);
    void checkDeviceSupportsOPP(BT_DEVICE device);
    int StartFileTransfer(QString path, BT_DEVICE device);

    void sendCommandMessage(QByteArray command);
    void sendDataMessage(QByteArray data, BT_DEVICE device);
    void toggleDataMode();

    const BT_DEVICE &getDeviceFromList(int index) const;
    const QList<BT_DEVICE> &getDeviceList() const { return m_devices; }

    void BTModuleReset();

    bool isMuxModeActive() const { return m_muxMode; }
    bool isConnecting() const { return m_connecting; }
    const BT_DEVICE &currentDevice() const { return m_currentDevice; }
    TtyHandler *port() const { return m_port; }
    // Bytes received and not yet cut into answers (a frame still arriving).
    int pendingRxBytes() const { return m_rxBuffer.size(); }
    // The links the module has reported open, in ascending order.
    QList<int> openLinks() const;

signals:
    void packetReceived(QByteArray packetData);
    void btModuleHasReset();

public slots:
    void processRxData();
    int sendNextFilePacket();
    void btModuleResetTimeout();

private slots:
    void callTimedOut();

private:
    struct RxItem
    {
        QByteArray bytes;
        int link; // the control channel for answers, and for every line of line mode
    };

    void cutFrames(QList<RxItem> &items);
    void cutLines(QList<RxItem> &items);
    void parseItem(const QByteArray &item, int link);
    void parseConnect(const QList<QByteArray> &words);
    void parseRing(const QList<QByteArray> &words);
    void parseNoCarrier(const QList<QByteArray> &words);
    void parseName(const QList<QByteArray> &words);
    void parseSdp(const QByteArray &text);
    void report(BtEventCode code, const QByteArray &rest = QByteArray());
    void setConnecting(bool connecting);
    static bool readLinkId(const QByteArray &word, int *linkId);
    static QByteArray frame(int link, const QByteArray &payload);

    TtyHandler *m_port = nullptr;
    QByteArray m_rxBuffer;
    bool m_muxMode = false;
    QList<BT_DEVICE> m_devices;
    BT_DEVICE m_currentDevice;
    bool m_connecting = false;
    QFile *m_transferFile = nullptr;
    int m_transferSize = 0;
    QTimer *m_packetTimer = nullptr;
    QTimer *m_resetTimer = nullptr;
    GpioPinController *m_resetLine = nullptr;
    QTimer *m_callTimer = nullptr;
    QSet<int> m_openLinks;
    Timeouts m_timeouts;
};
