/*
 * Defines the single logging category behind the screens' messages.
 */
#include "ScreensLog.h"

Q_LOGGING_CATEGORY(lcScreens, "vxd.screens")
