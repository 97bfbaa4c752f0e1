#pragma once

#include "MeasurementBoardController.h"
#include "SharedDefaults.h"

#include <QString>

// The three kinds of power test by their section, and the settings group each
// one's keys live in, as the power settings page tests name them.
namespace PowerTestSections {

const int Graph = MeasurementBoardController::GraphPowerTest;
const int Continuous = MeasurementBoardController::ContinuousPowerTest;
const int ExternalLoad = MeasurementBoardController::ExternalLoadPowerTest;

inline QString groupOf(int section)
{
    switch (section) {
    case Graph:
        return Group_CurrentGraphPowerTest;
    case ExternalLoad:
        return Group_CurrentExtPowerTest;
    default:
        return Group_CurrentContPowerTest;
    }
}

} // namespace PowerTestSections
