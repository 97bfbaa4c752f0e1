/*
 * Defines the one category object that the header's declaration refers to.
 */
#include "RecordsLog.h"

Q_LOGGING_CATEGORY(lcRecords, "vxd.records")
