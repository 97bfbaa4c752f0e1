/*
 * Defines the logging category; filter rules select it by this name.
 */
#include "ServiceLog.h"

Q_LOGGING_CATEGORY(lcService, "vxd.app.service")
