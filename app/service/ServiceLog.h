#pragma once

#include <QLoggingCategory>

// Messages of the service modes: the remote command interpreter's lines and
// the screenshot server.
Q_DECLARE_LOGGING_CATEGORY(lcService)
