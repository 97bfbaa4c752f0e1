#pragma once

#include <QLoggingCategory>

// Messages of the platform layer: files, descriptors and shell commands.
// Turn a category's levels on or off with QT_LOGGING_RULES, for example
// QT_LOGGING_RULES="vxd.platform.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
