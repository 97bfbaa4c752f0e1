/*
 * Defines the logging category, whose name logging rules can filter by.
 */
#include "SimulatorLog.h"

Q_LOGGING_CATEGORY(lcSimulator, "vxd.simulator")
