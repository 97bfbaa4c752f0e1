#pragma once

namespace Zk {

// The instruments of the family, as bits of an element's mask of the
// instruments that can run it.
enum InstrumentType : int {
    InstrumentUnknown = 0,
    InstrumentSafetyTester = 1,      // shown as "Zelvo 410/74018"
    InstrumentSafetyTester74018 = 2, // parsed from "Zelvo 74018", shown like 1
    InstrumentBloodPressureSimulator = 4,
    InstrumentSpO2Simulator = 8,
    InstrumentMultiParameterSimulator = 16,
    InstrumentVxd218 = 32 // this instrument
};

} // namespace Zk
