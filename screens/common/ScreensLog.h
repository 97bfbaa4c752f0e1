#pragma once

#include <QLoggingCategory>

// Messages of the screens (QT_LOGGING_RULES="vxd.screens.debug=false" quietens
// their traces).
Q_DECLARE_LOGGING_CATEGORY(lcScreens)
