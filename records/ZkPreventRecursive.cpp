/*
 * Counts the live guards of each name in one map shared by the process and not locked.
 */
#include "ZkPreventRecursive.h"

namespace Zk {

QMap<QString, int> PreventRecursive::ms_names;

PreventRecursive::PreventRecursive(QString const &name)
    : m_name(name)
{
    ++ms_names[m_name];
}

PreventRecursive::~PreventRecursive()
{
    --ms_names[m_name];
}

bool PreventRecursive::ok()
{
    // A nested guard raises the count to 2, so ok() is false for the outer guard too until the
    // inner one is gone.
    return ms_names.value(m_name) <= 1;
}

} // namespace Zk
