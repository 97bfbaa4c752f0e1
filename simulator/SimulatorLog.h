#pragma once

#include <QLoggingCategory>

// Messages of the simulated instrument's peers.
Q_DECLARE_LOGGING_CATEGORY(lcSimulator)
