#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class QTimer;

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

    // Every byte this microcontroller has written toward the program, in order.
    QByteArray replied() const { return m_replied; }
    void clearReplied() { m_replied.clear(); }

    // Called by the line with bytes meant for this microcontroller.
    void deliver(const QByteArray &bytes);

    // Sends bytes toward the program on the shared line. While pieces of an
    // earlier reply are still waiting, the bytes wait behind them.
    void reply(const QByteArray &bytes);

    // The pause between the pieces of a reply written in pieces: long enough
    // for the program to read each piece on its own on an idle machine. A
    // loaded machine may still read two pieces at once; tests therefore
    // check what the program made of the reply, not how it was read.
    static constexpr int pieceGapMs = 15;
    // Sends bytes toward the program in pieces of the given sizes (the last
    // size repeating), each piece its own write, pieceGapMs apart.
    void replyInPieces(const QByteArray &bytes, const QList<int> &sizes);
    // True while pieces are still waiting to be written.
    bool isReplying() const { return !m_pieces.isEmpty(); }

signals:
    void bytesDelivered(const QByteArray &bytes);

protected:
    virtual void receive(const QByteArray &bytes);

private:
    void writeNextPiece();

    SimulatedAvrLine *m_line = nullptr;
    QList<QByteArray> m_pieces;
    QTimer *m_pieceTimer = nullptr;
    int m_avrId = -1;
    QByteArray m_received;
    QByteArray m_replied;
};
