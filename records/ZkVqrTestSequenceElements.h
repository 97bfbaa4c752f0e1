#pragma once

#include "ZkVqrStrings.h"
#include "ZkVqrTestSequenceElement.h"

#include <array>

// The sequence elements of the tests this instrument runs. Settings are
// declared in stored order; the comment after each gives its unit and the
// settings key the sequence runner fills from it. The three elements of one
// power layout (power, power with peak-to-peak voltage, current) share a base
// that holds the layout's settings, so stores and screens can handle any of
// them through it. Each fixed-size class always writes its own length, so an
// element can never frame a list wrongly whatever its length member holds.

namespace Zk {

// The default limit curves of a new graph element: 11 points, then zeros.
// The current variant uses the same numbers, read as mA.
inline constexpr std::array<quint16, 20> DefaultUpperLimitWatts
    = { 60, 180, 360, 360, 318, 276, 234, 192, 150, 108, 66 };
inline constexpr std::array<quint16, 20> DefaultUpperLimitLoad
    = { 100, 190, 280, 370, 460, 550, 640, 730, 820, 910, 1000 };
inline constexpr std::array<quint16, 20> DefaultLowerLimitWatts
    = { 40, 120, 240, 240, 212, 184, 156, 128, 100, 72, 44 };
inline constexpr std::array<quint16, 20> DefaultLowerLimitLoad = DefaultUpperLimitLoad;

// Id 224: the REM ramp's alarm window.
class VqrTestSequenceElementESARemTest : public VqrTestSequenceElement
{
public:
    static constexpr quint8 Length = 7;

    explicit VqrTestSequenceElementESARemTest(const VqrTestSequenceElementESARemTest *source = nullptr);
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;

    quint8 leadingByte = 0xAB; // carried with the element; nothing reads or changes it
    quint16 upperLimit = 400;  // ohms; "REM/UpperLimit"
    quint16 lowerLimit = 100;  // ohms; "REM/LowerLimit"

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 225: one HF leakage configuration.
class VqrTestSequenceElementESAHfTest : public VqrTestSequenceElement
{
public:
    static constexpr quint8 Length = 15;
    // The stored index is the catalogue's HF leakage test code minus 7:
    // indices 1 to 21 stand for test codes 8 to 28.
    static constexpr int TestCodeIndexOffset = 7;
    static constexpr int FirstTestCode = 8;
    static constexpr int LastTestCode = 28;

    explicit VqrTestSequenceElementESAHfTest(const VqrTestSequenceElementESAHfTest *source = nullptr);
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;

    // The catalogue test code of testCodeIndex, or -1 when a stored index
    // names none (a damaged or foreign file): check before running the step.
    int testCode() const;
    // Stores the index of a test code 8 to 28; any other code is refused
    // (false) and the element is left unchanged.
    bool setTestCode(int code);

    quint8 onTime = 2;         // s; "CurrentHFTest/OnTime"
    quint8 offTime = 2;        // s; "CurrentHFTest/OffTime"
    quint8 testTime = 10;      // s; "CurrentHFTest/TestTime"
    quint16 power = 100;       // W; "CurrentHFTest/Power"
    quint16 testCodeIndex = 1; // test code - 7; "CurrentHFTest/TestCode" through testCode()
    quint16 startDelay = 200;  // ms; "CurrentHFTest/StartDelay"
    quint16 testLoad = 200;    // ohms; "CurrentHFTest/TestLoad"
    quint16 testLimit = 200;   // mA; "CurrentHFTest/TestLimit"

protected:
    VqrTestSequenceElement *clone() const override;
};

// The continuous layout (226, 238, 241): a fixed internal load for a test
// time. Limits are in W, or mA for the current test.
class VqrTestSequenceElementESAContTest : public VqrTestSequenceElement
{
public:
    static constexpr quint8 Length = 17;

    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;

    quint8 cutCoag = 0;       // 0 cut, 1 coag
    quint16 upperLimit = 120; // W or mA; "CurrentContPowerTest/UpperLimit"
    quint16 lowerLimit = 80;  // W or mA; "CurrentContPowerTest/LowerLimit"
    quint8 testTime = 40;     // s; "CurrentContPowerTest/TestTime"
    quint8 monoBipolar = 0;   // 0 monopolar, 1 bipolar
    quint16 startLoad = 100;  // ohms; "CurrentContPowerTest/StartLoad"
    quint16 startDelay = 200; // ms; "CurrentContPowerTest/StartDelay"
    quint8 onTime = 10;       // s; "CurrentContPowerTest/OnTime"
    quint8 offTime = 30;      // s; "CurrentContPowerTest/OffTime"
    quint16 power = 100;      // W; "CurrentContPowerTest/Power"

protected:
    explicit VqrTestSequenceElementESAContTest(quint8 elementId)
        : VqrTestSequenceElement(elementId, Length)
    {
    }
    // Only a concrete class copies, so that an element never takes the id of another.
    VqrTestSequenceElementESAContTest(const VqrTestSequenceElementESAContTest &) = default;
    VqrTestSequenceElementESAContTest &operator=(const VqrTestSequenceElementESAContTest &) = default;
};

// The external-load layout (228, 240, 243): the continuous layout with the
// external load, which may have a fraction, stored as a Patval.
class VqrTestSequenceElementESAExtTest : public VqrTestSequenceElement
{
public:
    static constexpr quint8 Length = 17;

    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;

    quint8 cutCoag = 0;       // 0 cut, 1 coag
    quint16 upperLimit = 120; // W or mA; "CurrentExtPowerTest/UpperLimit"
    quint16 lowerLimit = 80;  // W or mA; "CurrentExtPowerTest/LowerLimit"
    quint8 testTime = 40;     // s; "CurrentExtPowerTest/TestTime"
    quint8 monoBipolar = 0;   // 0 monopolar, 1 bipolar
    float startLoad = 0.5f;   // ohms, at the precision of its decade; "CurrentExtPowerTest/StartLoad"
    quint16 startDelay = 200; // ms; "CurrentExtPowerTest/StartDelay"
    quint8 onTime = 10;       // s; "CurrentExtPowerTest/OnTime"
    quint8 offTime = 30;      // s; "CurrentExtPowerTest/OffTime"
    quint16 power = 100;      // W; "CurrentExtPowerTest/Power"

protected:
    explicit VqrTestSequenceElementESAExtTest(quint8 elementId)
        : VqrTestSequenceElement(elementId, Length)
    {
    }
    VqrTestSequenceElementESAExtTest(const VqrTestSequenceElementESAExtTest &) = default;
    VqrTestSequenceElementESAExtTest &operator=(const VqrTestSequenceElementESAExtTest &) = default;
};

// One reference limit curve of a graph element: point i is (loads[i],
// limits[i]) for i below pointCount. All entries are stored whatever the
// count, and entries beyond it carry no meaning.
struct VqrGraphLimitTable
{
    static constexpr int Capacity = 20;

    // The points to use: a count read from a damaged or foreign file may
    // exceed the table and is kept as stored, but never indexes past it.
    int usedPointCount() const { return pointCount < Capacity ? pointCount : Capacity; }

    quint8 pointCount = 0;
    std::array<quint16, Capacity> limits {}; // W, or mA for the current test
    std::array<quint16, Capacity> loads {};  // ohms
};

// The graph layout (227, 239, 242): a sweep of loads judged against an upper
// and a lower limit curve.
class VqrTestSequenceElementESAGraphTest : public VqrTestSequenceElement
{
public:
    static constexpr quint8 Length = 177;

    // The point counts a sweep is run with, manual or as a step. A step runs
    // through the power settings page, whose TEST POINTS field holds this
    // range and hands its value to the run: a step stored with fewer points
    // sweeps FewestRunPoints, one stored with more sweeps MostRunPoints.
    static constexpr int FewestRunPoints = 3;
    static constexpr int MostRunPoints = 100;
    // The points a run of this step sweeps: its stored count brought into
    // the run's range.
    int runPoints() const;

    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;

    quint8 cutCoag = 0;       // 0 cut, 1 coag
    quint16 startLoad = 100;  // ohms, first load of the sweep; "CurrentGraphPowerTest/StartLoad"
    quint16 startDelay = 200; // ms; "CurrentGraphPowerTest/StartDelay"
    quint16 endLoad = 1000;   // ohms, last load of the sweep; "CurrentGraphPowerTest/EndLoad"
    quint8 onTime = 2;        // s; "CurrentGraphPowerTest/OnTime"
    quint8 offTime = 2;       // s; "CurrentGraphPowerTest/OffTime"
    quint16 power = 300;      // W; "CurrentGraphPowerTest/Power"
    quint8 testPoints = 10;   // loads in the sweep; "CurrentGraphPowerTest/TestPoints"
    VqrGraphLimitTable upperTable;
    // Stored after the upper table, not beside the cut/coag flag.
    quint8 monoBipolar = 0; // 0 monopolar, 1 bipolar
    VqrGraphLimitTable lowerTable;

protected:
    explicit VqrTestSequenceElementESAGraphTest(quint8 elementId);
    VqrTestSequenceElementESAGraphTest(const VqrTestSequenceElementESAGraphTest &) = default;
    VqrTestSequenceElementESAGraphTest &operator=(const VqrTestSequenceElementESAGraphTest &) = default;
};

// Id 226: continuous power test.
class VqrTestSequenceElementESAContPowerTest : public VqrTestSequenceElementESAContTest
{
public:
    explicit VqrTestSequenceElementESAContPowerTest(const VqrTestSequenceElementESAContPowerTest *source = nullptr);

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 227: graph power test.
class VqrTestSequenceElementESAGraphPowerTest : public VqrTestSequenceElementESAGraphTest
{
public:
    explicit VqrTestSequenceElementESAGraphPowerTest(const VqrTestSequenceElementESAGraphPowerTest *source = nullptr);

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 228: external-load power test.
class VqrTestSequenceElementESAExtPowerTest : public VqrTestSequenceElementESAExtTest
{
public:
    explicit VqrTestSequenceElementESAExtPowerTest(const VqrTestSequenceElementESAExtPowerTest *source = nullptr);

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 238: continuous power test whose results carry the peak-to-peak voltage.
class VqrTestSequenceElementESAContPowerTestP2P : public VqrTestSequenceElementESAContTest
{
public:
    explicit VqrTestSequenceElementESAContPowerTestP2P(const VqrTestSequenceElementESAContPowerTestP2P *source
                                                       = nullptr);

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 239: graph power test whose results carry the peak-to-peak voltage.
class VqrTestSequenceElementESAGraphPowerTestP2P : public VqrTestSequenceElementESAGraphTest
{
public:
    explicit VqrTestSequenceElementESAGraphPowerTestP2P(const VqrTestSequenceElementESAGraphPowerTestP2P *source
                                                        = nullptr);

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 240: external-load power test whose results carry the peak-to-peak voltage.
class VqrTestSequenceElementESAExtPowerTestP2P : public VqrTestSequenceElementESAExtTest
{
public:
    explicit VqrTestSequenceElementESAExtPowerTestP2P(const VqrTestSequenceElementESAExtPowerTestP2P *source = nullptr);

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 241: continuous current test, limits in mA.
class VqrTestSequenceElementESAContCurrentTestP2P : public VqrTestSequenceElementESAContTest
{
public:
    explicit VqrTestSequenceElementESAContCurrentTestP2P(const VqrTestSequenceElementESAContCurrentTestP2P *source
                                                         = nullptr);

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 242: graph current test, limit curves in mA.
class VqrTestSequenceElementESAGraphCurrentTestP2P : public VqrTestSequenceElementESAGraphTest
{
public:
    explicit VqrTestSequenceElementESAGraphCurrentTestP2P(const VqrTestSequenceElementESAGraphCurrentTestP2P *source
                                                          = nullptr);

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 243: external-load current test, limits in mA.
class VqrTestSequenceElementESAExtCurrentTestP2P : public VqrTestSequenceElementESAExtTest
{
public:
    explicit VqrTestSequenceElementESAExtCurrentTestP2P(const VqrTestSequenceElementESAExtCurrentTestP2P *source
                                                        = nullptr);

protected:
    VqrTestSequenceElement *clone() const override;
};

// Id 253: a named manual check, passed or failed by the operator, with an
// optional value in the given units.
class VqrTestSequenceElementUserTest : public VqrTestSequenceElement
{
public:
    explicit VqrTestSequenceElementUserTest(const VqrTestSequenceElementUserTest *source = nullptr);
    // Sets the length from the texts as they are written (cut to their bounds).
    void serialize(QDataStream &out, bool withHeader) override;
    void unserialize(QDataStream &in, bool withHeader) override;

    VqrMaxLengthString<201> name; // at most 200 characters are stored
    VqrMaxLengthString<26> units; // at most 25; empty: pass or fail only, no value

protected:
    VqrTestSequenceElement *clone() const override;
};

} // namespace Zk
