#pragma once

namespace Zk {

// Enumerations of the appliance result record. Records hold them as int and
// write each as one byte (its low byte), so -1 and 255 are the same byte on
// the stream.

// Overall verdict of a tested asset.
enum Status : int {
    StatusNone = -1, // no status for the result
    StatusDeleted = 0,
    StatusPass = 1,
    StatusFail = 2,
    StatusInfo = 4,      // pass or fail makes no sense for the test
    StatusAlert = 5,     // a pass that warrants a warning
    StatusUploaded = 255 // uploaded without results
};

enum TestType : int { TestTypeUnknown = -1, TestTypeVisualOnly = 1, TestTypeFullTest = 2 };

enum TestMode : int { TestModeManual = 0, TestModeSemiAutomatic = 1, TestModeAutomatic = 2 };

// Also the bit position in an EquipmentClassSupported mask.
enum EquipmentClass : int { EquipmentClassNone = 0, EquipmentClassI = 1, EquipmentClassII = 2 };

} // namespace Zk
