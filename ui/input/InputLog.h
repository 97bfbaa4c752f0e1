#pragma once

#include <QLoggingCategory>

// Messages of the rotary encoder and the wheel (QT_LOGGING_RULES="vxd.ui.input.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcInput)
