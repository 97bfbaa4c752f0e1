/*
 * Defines the single lcStore category that every includer of the header links to.
 */
#include "StoreLog.h"

Q_LOGGING_CATEGORY(lcStore, "vxd.store")
