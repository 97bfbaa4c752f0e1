#pragma once

#include <QLoggingCategory>

// Messages of the program's shell: the command line, the first screen and the
// start-up handshake.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
