#include "GraphLoadSweep.h"

#include <cmath>

void GraphLoadSweep::begin(float startLoad, float endLoad, int testPoints, int loadIncrement)
{
    m_endLoad = endLoad;
    m_testPoints = testPoints;
    m_step = 0.f;
    if (endLoad > startLoad && testPoints > 1)
        m_step = (endLoad - startLoad) / float(testPoints - 1);
    if (m_step <= 0.f)
        m_step = float(loadIncrement);
    m_pointIndex = 0;
    m_carry = 0.f;
}

double GraphLoadSweep::next(double load, int loadIncrement)
{
    ++m_pointIndex;
    if (loadIncrement <= 0)
        return load;

    // The ideal next load, before snapping: the last snapped load plus one
    // step plus what the last snap took away.
    load = load + double(m_step) + double(m_carry);

    // Remainder of the load above the grid point below it.
    float carry = float(load / double(loadIncrement));
    carry = carry - std::trunc(carry);
    carry = carry * float(loadIncrement);

    // Round to the nearer grid point; a remainder of exactly half an increment
    // (integer half: 2 for an increment of 5) rounds down.
    if (carry != 0.f) {
        if (carry > float(loadIncrement / 2))
            carry = carry - float(loadIncrement);
        load = load - double(carry);
    }
    m_carry = carry;
    load = double(float(std::trunc(load + 0.5)));

    if (m_pointIndex == m_testPoints - 1) {
        load = double(m_endLoad);
        m_carry = 0.f;
    }
    return load;
}
