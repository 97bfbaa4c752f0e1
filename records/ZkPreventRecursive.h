#pragma once

#include <QMap>
#include <QString>

namespace Zk {

// A named re-entrancy guard: a function creates one on entry and returns at
// once when ok() is false, so it cannot be re-entered under the same name
// while a call is active. Guards of one name belong to one thread.
class PreventRecursive
{
public:
    explicit PreventRecursive(QString const &name);
    ~PreventRecursive();

    // True while this is the only live guard of its name.
    bool ok();

private:
    // A copy would be counted out twice but in only once.
    PreventRecursive(PreventRecursive const &) = delete;
    PreventRecursive &operator=(PreventRecursive const &) = delete;

    QString m_name;
    // Live guards per name; a name whose guards are gone keeps the count 0.
    static QMap<QString, int> ms_names;
};

} // namespace Zk
