#pragma once

// Packet identifiers of the measurement microcontroller's protocol: the second
// byte of every command and answer. Part of the measurement controller's
// interface (its header includes this one), so every unit that talks to the
// controller names packets by these constants. File-local, like the shared
// defaults.

constexpr char Rms_Packet_Id = '6';               // RMS request and answer
constexpr char Peak_Packet_Id = '7';              // defined by the firmware, never sent
constexpr char Setload_Packet_Id = '8';           // set the internal load
constexpr char External_Setload_Packet_Id = 'x';  // set the load of an external-load test
constexpr char Crest_Factor_Packet_Id = '9';      // crest factor request and answer
constexpr char Stop_measurement_Id = '5';         // stop
constexpr char Firmware_Version_Packet_Id = 'V';  // firmware version and serial numbers
constexpr char Eeprom_Checksum_Packet_Id = 'E';   // calibration (EEPROM checksum) status
constexpr char Ontime_Packet_Id = 'N';            // start of an on period
constexpr char Offtime_Packet_Id = 'F';           // start of an off period
constexpr char Hardware_Checksum_Packet_Id = 'H'; // hardware status
constexpr char Vpeak_Packet_Id = 'A';             // peak voltages request and answer
