/*
 * Picks the signed peak, expecting vNeg negative: 300 and -420 give -420.
 */
#include "RunningPowerScreen.h"

namespace RunningPowerScreen {

float largerPeak(float vPos, float vNeg)
{
    return vPos > -vNeg ? vPos : vNeg;
}

} // namespace RunningPowerScreen
