#pragma once

#include <QLoggingCategory>

// Messages of the record library: refused or repaired records, unknown
// elements, file errors. QT_LOGGING_RULES="vxd.records.debug=false" quietens
// the element dumps.
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
