/*
 * Gives the abstract dialer its QObject parent and an out-of-line destructor.
 */
#include "ReturnElectrodeMonitoringController.h"

ReturnElectrodeMonitoringController::ReturnElectrodeMonitoringController(QObject *parent)
    : QObject(parent)
{
}

ReturnElectrodeMonitoringController::~ReturnElectrodeMonitoringController() = default;
