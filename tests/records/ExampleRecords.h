#pragma once

#include <QByteArray>

// The hand-worked bytes of the record format's worked examples, as the
// record tests check the writers against them and the transfer tests feed
// them to an import.
namespace ExampleRecords {

// A start of transfer: tester type "ABC", serial number "123-4567", 2
// records, calibrated 5 March 2026, version "8.04"; length 60, checksum 0x69D.
inline QByteArray startOfTransfer()
{
    return QByteArray::fromHex("60 3C 00 9D 06 00 00 55") + QByteArray::fromHex("41 42 43") + QByteArray(17, '\0')
        + QByteArray::fromHex("31 32 33 2D 34 35 36 37") + QByteArray(12, '\0') + QByteArray::fromHex("32 00")
        + QByteArray::fromHex("30 35 2E 30 33 2E 32 30 32 36 00") + QByteArray::fromHex("38 2E 30 34 00")
        + QByteArray::fromHex("FF");
}

// The end of transfer, the same nine bytes in every file.
inline QByteArray endOfTransfer()
{
    return QByteArray::fromHex("60 02 00 A9 01 00 00 AA FF");
}

// An appliance result: asset "A1", passed, 5 March 2026 14:07:09, re-test 9,
// full test, semi-automatic; sequence "Seq1", Class I, one new REM step; one
// REM result (status 1, up 150 ohms, down 250 ohms).
inline QByteArray applianceResult()
{
    return QByteArray::fromHex("60 7900 6C0A0000 02")            // header: length 121, checksum 0xA6C
        + QByteArray::fromHex("4900")                            // block 1 length 73
        + QByteArray::fromHex("01 0E 07 09 05 03 EA07 09 02 01") // verdict, 14:07:09, 5.3.2026, period, type, mode
        + QByteArray::fromHex("41 31 00")                        // Appliance Name
        + QByteArray(11, '\0')                                   // ten identity texts and the comments
        + QByteArray::fromHex("000100 000100 000100 000100 000100 000100 000100 000100 000100 000100") // applied parts
        + QByteArray(16, '\0')                                                                         // spare strings
        + QByteArray::fromHex("2600")                                              // block 2 length 38
        + QByteArray::fromHex("53 65 71 31") + QByteArray(22, '\0')                // Seq1
        + QByteArray::fromHex("01")                                                // Class I
        + QByteArray::fromHex("07 E0 AB 9001 6400")                                // the REM step
        + QByteArray::fromHex("02 FE") + QByteArray::fromHex("07 E0 01 9600 FA00") // the REM result
        + QByteArray::fromHex("02 FF");
}

} // namespace ExampleRecords
