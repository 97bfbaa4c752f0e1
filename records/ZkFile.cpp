/*
 * Pairs a name with its bytes as a plain value; both members are implicitly shared, so copying a
 * File does not duplicate its content.
 */
#include "ZkFile.h"

namespace Zk {

File::File() = default;

File::File(QString const &name, QByteArray const &data)
    : m_name(name)
    , m_data(data)
{
}

File::File(File const &other) = default;
File &File::operator=(File const &other) = default;
File::~File() = default;

QString const &File::name() const
{
    return m_name;
}

QByteArray const &File::data() const
{
    return m_data;
}

} // namespace Zk
