#pragma once

// What the kill-point driver (store_killpoint_driver) and its test
// (tst_killpoints) agree on.
namespace KillPointFixture {

// The asset ID of the automatic run's result that a scenario saves. Its file
// name holds the clock time of the save, which differs from one run of the
// driver to the next: the test compares that file by content, its date and
// checksum aside.
inline constexpr const char ClockStampedAsset[] = "RUN-7";

// The folder on the instrument that stands for the transfer drive a PC or a
// memory stick fills; imports read their files from it.
inline constexpr const char DriveFolder[] = "/mnt/update";

// The moment the exports of the scenarios are named after.
inline constexpr const char ExportStamp[] = "14122026_153000";

} // namespace KillPointFixture
