#pragma once

#include <QByteArray>
#include <QObject>

class SimulatedAvrLine;

// One of the two microcontrollers behind the shared line. The line hands it
// the bytes that were written while GPIO 138 selected it; it answers through
// reply(). This base only records what it was sent; the measurement and IO
// microcontrollers speak their protocols in subclasses.
class SimulatedMicrocontroller : public QObject
{
    Q_OBJECT
public:
    explicit SimulatedMicrocontroller(QObject *parent = nullptr);

    void attach(SimulatedAvrLine *line, int avrId);
    int avrId() const { return m_avrId; }

    // Every byte this microcontroller has been sent, in order.
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }

    // Called by the line with bytes meant for this microcontroller.
    void deliver(const QByteArray &bytes);

    // Sends bytes toward the program on the shared line.
    void reply(const QByteArray &bytes);

signals:
    void bytesDelivered(const QByteArray &bytes);

protected:
    virtual void receive(const QByteArray &bytes);

private:
    SimulatedAvrLine *m_line = nullptr;
    int m_avrId = -1;
    QByteArray m_received;
};
