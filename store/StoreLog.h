#pragma once

#include <QLoggingCategory>

// Messages of the sequence and result stores (QT_LOGGING_RULES="vxd.store.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcStore)
