#pragma once

#include <QLoggingCategory>

// Messages of the screen framework and the encoder-aware widgets
// (QT_LOGGING_RULES="vxd.ui.debug=false" quietens the widgets' traces).
Q_DECLARE_LOGGING_CATEGORY(lcUi)
