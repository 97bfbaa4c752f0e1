#pragma once

#include "PseudoTerminalPeer.h"

#include <QByteArray>
#include <QList>
#include <QMap>

class QFileSystemWatcher;
class QTimer;
class SimulatedRoot;

// The instrument's Bluetooth module at the far end of "/dev/ttyAPP3", with
// its reset input on GPIO 22.
//
// It starts in line mode: command lines end with a newline, answers are lines
// ended by CR LF. "SET CONTROL MUX 1" switches it to multiplexed frames
//   0xBF, link, 0x00, length n, n bytes, link XOR 0xFF
// in both directions: commands and answers on the control channel 0xFF, data
// on the links that CALL opened (numbered from 0, lowest free first).
//
// Commands and the answers it gives:
//   SET CONTROL MUX 0|1, SET CONTROL ECHO n, SET BT NAME x  (no answer; kept)
//   INQUIRY n NAME   one "NAME <address> "<name>"" per device in range, or
//                    "NAME ERROR 0x1 <address>" for a device whose name fails,
//                    spaced by inquiryReportInterval()
//   CALL a t type    "CALL <link>", then "CONNECT <link> <type> <t>" when the
//                    device is in range and accepts, else
//                    "NO CARRIER <link> ERROR 406 CONNECTION_FAILED"
//   CLOSE n          "NO CARRIER n ERROR 0 CLOSED" for an open link
//   SDP a 1105       "SDP <a> < I SERVICENAME S "OBEX Object Push" >" when the
//                    device offers Object Push, then "SDP"
//   PAIR a           "PAIR <a> OK"
//   PUT size t name  "OBEX <link> SEND" on the newest link
//   anything else    "SYNTAX ERROR"
// A remote device that calls in gets the lowest free link and the module
// reports "RING <link> <address> 1 RFCOMM" (callIn()).
//
// Reset: the line's value file is watched; "1" holds the module in reset (it
// takes no bytes), the following "0" boots it: links dropped, back in line
// mode, and the boot line "READY." is sent.
//
// GPIO 22 is the one line the program exports itself. On the board the kernel
// creates gpio22/{direction,value} inside the program's write to the export
// file, and the program opens them right after that write. A root of plain
// files cannot act inside a write() call (a watcher would see the export only
// after the program had already looked for the files), so open() provides the
// two files up front, the way a kernel presents a line already exported; the
// program still writes the export, which exportTrace() shows.
//
// Named failure modes:
//   LostCallAnswer       takes a CALL and never answers it
//   SilentModule         takes every command and answers none
//   NoiseBetweenFrames   stray bytes without a start byte before each answer
//   SplitFrames          each answer written in two parts, 20 ms apart
//   TruncatedAnswers     each answer cut after its first word ("CONNECT", "NAME")
// and, injected once by a test:
//   bad frame length     sendFrameWithLength()
//   any control frame    sendControlFrame(), whatever the payload (boot
//                        lines, answers to other commands, empty, binary)
//   unknown link         sendData() on a link no CALL opened
//   garbage / noise      sendNoise()
//   refused link         Device::acceptsCalls = false
//   remote side hangs up dropLink()
//   scanner that never goes silent   sendBarCode() with a long code and small chunks
//   module missing       close() (the program's port then fails to open)
class SimulatedBluetoothModule : public PseudoTerminalPeer
{
    Q_OBJECT
public:
    enum Fault { NoFault, LostCallAnswer, SilentModule, NoiseBetweenFrames, SplitFrames, TruncatedAnswers };

    struct Device
    {
        QByteArray address;
        QByteArray name;
        bool acceptsCalls = true;
        bool offersObjectPush = false;
        bool nameResolves = true;
    };

    static constexpr int resetLine = 22;

    explicit SimulatedBluetoothModule(SimulatedRoot *root, QObject *parent = nullptr);

    bool open();

    // Devices in range, reported by an inquiry in this order.
    void setDevices(const QList<Device> &devices) { m_devices = devices; }
    QList<Device> devices() const { return m_devices; }
    void setInquiryReportInterval(int ms) { m_inquiryInterval = ms; }
    int inquiryReportInterval() const { return m_inquiryInterval; }
    void setFault(Fault fault) { m_fault = fault; }
    Fault fault() const { return m_fault; }

    // What the program made of the module.
    bool isMuxMode() const { return m_muxMode; }
    QByteArray name() const { return m_name; }
    int echoMode() const { return m_echoMode; }
    QList<QByteArray> commands() const { return m_commands; }
    void clearCommands() { m_commands.clear(); }
    QByteArray linkData(int link) const { return m_linkData.value(link); }
    QMap<int, QByteArray> openLinks() const { return m_links; }
    int resetCount() const { return m_resetCount; }
    bool isHeldInReset() const { return m_heldInReset; }
    // Bytes that arrived in frame mode without a start byte, or a frame
    // whose trailer did not match its link.
    QByteArray garbage() const { return m_garbage; }

    // Toward the program: answers go as a control frame in frame mode and as
    // a CR LF line in line mode; data always as a frame on the link.
    void sendAnswer(const QByteArray &text);
    void sendData(int link, const QByteArray &payload);
    void sendFrameWithLength(int link, const QByteArray &payload, int lengthByte);
    void sendNoise(const QByteArray &bytes);
    // A frame on the control channel carrying exactly these bytes.
    void sendControlFrame(const QByteArray &payload);
    // A device calls the instrument; returns the link it got, -1 when none is free.
    int callIn(const QByteArray &address);
    // The remote device of an open link goes away.
    void dropLink(int link);
    // A scanner on the link sends code in pieces of chunkSize bytes, gapMs apart.
    void sendBarCode(int link, const QByteArray &code, int chunkSize, int gapMs);
    // True while queued output (split frames, bar-code pieces, inquiry
    // reports) is still waiting to be written.
    bool isSending() const { return !m_queue.isEmpty(); }

    // Looks at the reset line now (the watcher does so on its own).
    void checkResetLine();

signals:
    void commandReceived(const QByteArray &command);
    void booted();

protected:
    void handleBytes(const QByteArray &bytes) override;

private:
    struct Output
    {
        QByteArray bytes;
        int delayMs;
    };

    void processInput();
    void runCommand(const QByteArray &command);
    void answer(const QByteArray &text, int delayMs = 0);
    void call(const QList<QByteArray> &words);
    void boot();
    int freeLink() const;
    const Device *findDevice(const QByteArray &address) const;
    static QByteArray frame(int link, const QByteArray &payload, int lengthByte);
    void queue(const QByteArray &bytes, int delayMs);
    void sendNext();

    SimulatedRoot *m_root;
    QList<Device> m_devices;
    int m_inquiryInterval = 0;
    Fault m_fault = NoFault;
    bool m_muxMode = false;
    QByteArray m_name;
    int m_echoMode = 0;
    QList<QByteArray> m_commands;
    QMap<int, QByteArray> m_links; // link -> address
    QMap<int, QByteArray> m_linkData;
    QByteArray m_input;
    QByteArray m_garbage;
    QList<Output> m_queue;
    QTimer *m_queueTimer = nullptr;
    QFileSystemWatcher *m_resetWatcher = nullptr;
    int m_resetTraceSeen = 0;
    bool m_heldInReset = false;
    int m_resetCount = 0;
};
