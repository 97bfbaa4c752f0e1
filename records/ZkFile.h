#pragma once

#include <QByteArray>
#include <QString>

namespace Zk {

// One named entry of a package: a file name without directory and its bytes.
class File
{
public:
    File();
    File(QString const &name, QByteArray const &data);
    File(File const &other);
    File &operator=(File const &other);
    ~File();

    QString const &name() const;
    QByteArray const &data() const;

private:
    QString m_name;
    QByteArray m_data;
};

} // namespace Zk
