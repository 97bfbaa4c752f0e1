/*
 * Defines the logging category that the platform sources write their messages to.
 */
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "vxd.platform")
