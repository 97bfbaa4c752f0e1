/*
 * Defines the lcApp logging category, which names its messages vxd.app.
 */
#include "AppLog.h"

Q_LOGGING_CATEGORY(lcApp, "vxd.app")
