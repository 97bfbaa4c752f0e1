#pragma once

class ScreenRig;

// What the screens show that does not come from the screens themselves: the
// readings of the simulated instrument and the stored results and sequences.
// All of it fixed (dates included), so that two renders differ only in the
// clocks the screens show.
namespace GalleryData {

// Writes the stored sequences, reference graphs and results, once.
void store();
// Calibrates the REM dialer, once.
void calibrateRem();
// Fixed readings and answers of the simulated microcontrollers.
void setReadings(ScreenRig &rig);
// Undoes what a picture changed in the simulated instrument.
void reset(ScreenRig &rig);

} // namespace GalleryData
