#pragma once

#include <QByteArray>

// One Bluetooth device as the module reports it. The address is kept as the
// text the module writes in its answers and is sent back in commands
// byte for byte, so it is never parsed or reformatted.
struct BT_DEVICE
{
    QByteArray address;
    QByteArray name;          // friendly name, quotes removed
    bool supportsOpp = false; // answered an Object Push service query
    int linkId = -1;          // module's link number of the open connection, -1 for none
};
