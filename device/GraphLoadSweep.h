#pragma once

// The loads of a graph power test: from the start load to the end load in
// (test points - 1) equal steps, each point snapped to the grid of the
// instrument's load increment. The snapping error of one point is carried into
// the next, so point k lies at start + k * step snapped to the grid instead of
// drifting by the sum of the earlier roundings; the last point is exactly the
// end load.
//
// The arithmetic mixes double and single precision on purpose: stored graphs
// and their reference curves were measured at exactly these loads.
class GraphLoadSweep
{
public:
    // Starts a sweep: step = (end - start) / (points - 1) in single precision
    // when end > start and points > 1, otherwise the load increment (which the
    // caller has checked to be positive). Point index and carry start at 0.
    void begin(float startLoad, float endLoad, int testPoints, int loadIncrement);

    // Moves `load` (the load of the point just measured) to the next point.
    // loadIncrement must be positive.
    double next(double load, int loadIncrement);

    // A stopped test forgets the carry; the point index keeps counting.
    void clearCarry() { m_carry = 0.f; }
    // A new test of any kind counts its points from 0 without a carry.
    void restart()
    {
        m_pointIndex = 0;
        m_carry = 0.f;
    }

    float step() const { return m_step; }
    float carry() const { return m_carry; }
    int pointIndex() const { return m_pointIndex; }
    float endLoad() const { return m_endLoad; }
    int testPoints() const { return m_testPoints; }

private:
    float m_step = 0.f;
    float m_carry = 0.f;
    int m_pointIndex = 0;
    float m_endLoad = 0.f;
    int m_testPoints = 0;
};
