#pragma once

#include <QStringList>

// The one way the data screens open the data transfer screen: the data menu
// with every stored result, the results list with the selected one.
class DataTransferLauncher
{
public:
    DataTransferLauncher() = delete;

    // Runs the transfer screen modally on the named result files (names in
    // the result directory) and returns when it has closed.
    static void run(const QStringList &resultFileNames);
};
