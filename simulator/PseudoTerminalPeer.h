#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The far end of one of the instrument's serial lines: the master side of a
// pseudo-terminal whose slave appears at a device path under the simulated
// root (for example <root>/dev/ttyAPP1 -> /dev/pts/N). Everything the program
// writes arrives here through bytesReceived(); send() feeds bytes to the
// program. received() keeps every byte read so far, for tests.
class PseudoTerminalPeer : public QObject
{
    Q_OBJECT
public:
    explicit PseudoTerminalPeer(QObject *parent = nullptr);
    ~PseudoTerminalPeer() override;

    // Creates the pseudo-terminal and links its slave at linkPath (a path on
    // the real file system, usually SimulatedRoot::path("/dev/ttyAPP1")); an
    // empty linkPath makes no link.
    bool open(const QString &linkPath);
    void close();
    bool isOpen() const { return m_master >= 0; }

    QString slaveName() const { return m_slaveName; }
    QString linkPath() const { return m_linkPath; }

    // Writes bytes toward the program.
    bool send(const QByteArray &bytes);

    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }

    // Reads whatever is pending now, without waiting for the event loop.
    void poll();

signals:
    void bytesReceived(const QByteArray &bytes);

protected:
    virtual void handleBytes(const QByteArray &bytes);

private slots:
    void readMaster();

private:
    int m_master = -1;
    // The peer's own slave descriptor, open as long as the peer is: without
    // it the master would read a hang-up whenever the program has the port closed.
    int m_slave = -1;
    QString m_slaveName;
    QString m_linkPath;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_received;
};
