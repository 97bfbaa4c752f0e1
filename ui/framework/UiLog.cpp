/*
 * Defines the category lcUi, named "vxd.ui" in logging rules.
 */
#include "UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "vxd.ui")
