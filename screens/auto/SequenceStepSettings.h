#pragma once

#include <QtGlobal>

#include <memory>

class QSettings;
class QWidget;
class ScreenBase;
class TestSequenceManager;

namespace Zk {
class VqrTestSequenceElement;
}

// The one mapping from a stored sequence step to what the test screens read.
// The test screens never take a step: they read their parameters from the
// settings groups "CurrentHFTest", "CurrentContPowerTest",
// "CurrentGraphPowerTest", "CurrentExtPowerTest" and "REM". The sequence
// runner, the sequence editor and the stored-sequence viewer all write a
// step's values into those keys through writeKeys(), so the keys, their
// order, their conversions and their value types are fixed here once:
//
//   REM (224)              "REM/LowerLimit", "REM/UpperLimit" (only with WriteRemKeys)
//   HF leakage (225)       TestTime, OnTime, OffTime, StartDelay, Power,
//                          TestCode (stored index + 7), TestLoad, TestLimit
//   continuous (226, 238, 241)
//                          TestCode, StartLoad, StartDelay, TestTime, OnTime,
//                          OffTime, Power, LowerLimit, UpperLimit, then
//                          HighDutyCycle (bool)
//   graph (227, 239, 242)  the reference graphs first, then TestCode,
//                          StartLoad, StartDelay, OnTime, OffTime, Power,
//                          EndLoad, TestPoints
//   external (228, 240, 243)
//                          TestCode, StartLoad (float), StartDelay, TestTime,
//                          OnTime, OffTime, Power, LowerLimit, UpperLimit
//   user test (253)        no key
//
// Every value is written as an int except the two marked. A power TestCode
// comes from the step's two flag bytes (powerTestCode()). Keys a family does
// not write keep what they held.
//
// The sequence-run screen of a step is a separate call (createRunScreen()),
// to be made after writeKeys(): the pages read the keys while they are built.
class SequenceStepSettings
{
public:
    enum Family {
        NoFamily, // not a test this instrument runs
        RemFamily,
        HfLeakageFamily,
        ContinuousFamily,
        GraphFamily,
        ExternalLoadFamily,
        UserTestFamily
    };

    // Whether writeKeys() touches the "REM" group: the runner writes the REM
    // limits for its REM screen; the editor and the viewer hand them to their
    // screens directly and leave the group alone.
    enum RemKeys { WriteRemKeys, LeaveRemKeys };

    static Family family(quint8 id);
    // The MeasurementBoardController::SECTION of a power step (0 graph,
    // 2 continuous, 3 external load); -1 for any other id.
    static int section(quint8 id);
    // The TestSequenceManager::UNIT_OF_LIMITS of a power step: 1 (mA) for the
    // current tests 241, 242 and 243, else 0 (W).
    static int unit(quint8 id);

    // The power test code of the two flag bytes: cut/coag 1 means coag, any
    // other value cut; mono/bipolar 1 means bipolar, any other value
    // monopolar. 0 to 3, or 4 to 7 for the external-load section.
    static int powerTestCode(quint8 cutCoag, quint8 monoBipolar, int section);
    // A continuous step runs with the high-duty-cycle limits when it is on for
    // more than half of each cycle, worked out in single precision as the
    // instrument always has; both times 0 is not high.
    static bool highDutyCycle(int onTime, int offTime);

    // Whether the step can be written and run: an id of the table above and,
    // for an HF leakage step, a stored code index of 1 to 21 (a damaged or
    // imported sequence may hold any value).
    static bool isRunnable(const Zk::VqrTestSequenceElement &element);

    // Writes the step's keys into settings in the order above. A graph step
    // first loads its two limit tables into sequences (the registry's sequence
    // store when null) as the current reference graphs. Returns false and
    // writes nothing for a step that is not runnable (isRunnable()).
    static bool writeKeys(const Zk::VqrTestSequenceElement &element, QSettings &settings, RemKeys rem,
                          TestSequenceManager *sequences = nullptr);

    // The step's sequence-run screen, built with parent and set up in the
    // order the screen needs; null for a step that is not runnable. Run it
    // with exec(): it ends with TestScreenExitCode's passed (4), failed (3) or
    // aborted (1), the REM screen also with 0 for a cancelled calibration,
    // having handed a passed or failed result to the result store first.
    static std::unique_ptr<ScreenBase> createRunScreen(const Zk::VqrTestSequenceElement &element, QWidget *parent);
};
