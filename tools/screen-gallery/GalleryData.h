#pragma once

#include "ZkVqrTestResultElement.h"

#include <QString>
#include <QVector>

class ScreenRig;

// What the screens show that does not come from the screens themselves: the
// readings of the simulated instrument and the stored results, sequences
// and reference graphs. All of it fixed (dates included), so that two
// renders differ only in the clocks the screens show.
namespace GalleryData {

// The loads the power tests run at: the internal load and the external one.
constexpr double InternalLoad = 200.0;
constexpr double ExternalLoad = 12.75;

// The asset whose result holds one test of every kind, and its sequence.
extern const char FullAsset[];
extern const char FullSequence[];

// Writes the stored sequences, reference graphs and results, once.
void store();
// Calibrates the REM dialer, once.
void calibrateRem();
// Fixed readings and answers of the simulated microcontrollers; the readings
// are the simulated ESU's into the internal load.
void setReadings(ScreenRig &rig);
// Holds the readings at the simulated ESU's into that load, so that a
// running screen's pictures do not follow the load the test sets.
void holdReadings(ScreenRig &rig, double loadOhms);
// Undoes what a picture changed in the simulated instrument and the stores.
void reset(ScreenRig &rig);

// The file name of the result that holds one test of every kind.
QString fullResultFile();
// Opens that result in the registry's result store and hands out its
// elements of the id (a graph test has one per point), as the data review
// hands them to a view.
QVector<Zk::VqrTestResultElement *> storedElements(quint8 id);

} // namespace GalleryData
