#pragma once

#include <QString>

namespace Zk {

class UniqueFileName
{
public:
    // When something of that name exists, turns "dir/base.suffix" into the
    // first free "dir/base (N).suffix" for N = 2, 3, ... (a path without
    // suffix gets "base (N)."); otherwise leaves the path unchanged.
    static void makeUnique(QString &path);
};

} // namespace Zk
