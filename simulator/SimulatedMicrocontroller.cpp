#include "SimulatedMicrocontroller.h"

#include "SimulatedAvrLine.h"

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
    if (m_line)
        m_line->send(bytes);
}

void SimulatedMicrocontroller::receive(const QByteArray &)
{
}
