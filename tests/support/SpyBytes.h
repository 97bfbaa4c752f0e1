#pragma once

#include <QByteArray>
#include <QList>
#include <QSignalSpy>
#include <QVariant>

// Every byte that a spied signal with a QByteArray first argument carried,
// in order.
inline QByteArray carried(const QSignalSpy &spy)
{
    QByteArray bytes;
    for (const QList<QVariant> &arguments : spy)
        bytes += arguments.at(0).toByteArray();
    return bytes;
}
