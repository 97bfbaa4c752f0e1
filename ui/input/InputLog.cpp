/*
 * Defines lcInput, the category behind the input classes' messages.
 */
#include "InputLog.h"

Q_LOGGING_CATEGORY(lcInput, "vxd.ui.input")
