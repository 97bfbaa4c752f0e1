/*
 * Passes bytes between the shared line and a protocol subclass and records both directions.
 * Incoming bytes go through deliver() to receive(); answers leave at once or wait in m_pieces,
 * which a single-shot timer empties one piece at a time.
 */
#include "SimulatedMicrocontroller.h"

#include "SimulatedAvrLine.h"

#include <QTimer>

SimulatedMicrocontroller::SimulatedMicrocontroller(QObject *parent)
    : QObject(parent)
{
}

void SimulatedMicrocontroller::attach(SimulatedAvrLine *line, int avrId)
{
    m_line = line;
    m_avrId = avrId;
}

void SimulatedMicrocontroller::deliver(const QByteArray &bytes)
{
    m_received.append(bytes);
    receive(bytes);
    emit bytesDelivered(bytes);
}

void SimulatedMicrocontroller::reply(const QByteArray &bytes)
{
    if (!m_pieces.isEmpty()) {
        m_pieces.append(bytes);
        return;
    }
    if (m_line && m_line->send(bytes))
        m_replied.append(bytes);
}

void SimulatedMicrocontroller::replyInPieces(const QByteArray &bytes, const QList<int> &sizes)
{
    if (sizes.isEmpty()) {
        reply(bytes);
        return;
    }
    const bool idle = m_pieces.isEmpty();
    int offset = 0;
    for (int i = 0; offset < bytes.size(); ++i) {
        // A size below 1 is raised to 1, or the loop would never advance. Ten bytes with sizes 3
        // and 2 leave as 3, 2, 2, 2 and 1.
        const int size = qMax(1, sizes.at(qMin(i, sizes.size() - 1)));
        m_pieces.append(bytes.mid(offset, size));
        offset += size;
    }
    // With pieces already waiting, the running timer reaches the new ones; writing here would cut
    // the gap short.
    if (!idle || m_pieces.isEmpty())
        return;
    if (!m_pieceTimer) {
        m_pieceTimer = new QTimer(this);
        m_pieceTimer->setSingleShot(true);
        m_pieceTimer->setInterval(pieceGapMs);
        connect(m_pieceTimer, &QTimer::timeout, this, &SimulatedMicrocontroller::writeNextPiece);
    }
    writeNextPiece();
}

void SimulatedMicrocontroller::writeNextPiece()
{
    if (m_pieces.isEmpty())
        return;
    const QByteArray piece = m_pieces.takeFirst();
    if (m_line && m_line->send(piece))
        m_replied.append(piece);
    if (!m_pieces.isEmpty())
        m_pieceTimer->start();
}

void SimulatedMicrocontroller::receive(const QByteArray &) { }
