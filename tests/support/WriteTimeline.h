#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class SimulatedRoot;

// Several device files of a simulated root joined into one FIFO, so that what
// the program writes to any of them (a GPIO value, an export, bytes for a
// serial port) lands in one stream in the order the program wrote it. Shows
// orderings that separate files cannot, such as a select line switched before
// each byte on the line. Read the stream with take() before the event loop
// runs: a serial port opened on the FIFO would otherwise read it itself.
class WriteTimeline
{
public:
    // Replaces each absolute path under the root by a link to the FIFO.
    WriteTimeline(SimulatedRoot *root, const QStringList &absolutePaths);
    ~WriteTimeline();

    WriteTimeline(const WriteTimeline &) = delete;
    WriteTimeline &operator=(const WriteTimeline &) = delete;

    bool isValid() const { return m_fd >= 0; }
    // The FIFO's own path on the real file system (for shell stand-ins).
    QString fifoPath() const { return m_fifoPath; }

    // Everything written so far and not yet taken.
    QByteArray take();

private:
    QString m_fifoPath;
    int m_fd = -1;
};
