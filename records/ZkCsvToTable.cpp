#include "ZkCsvToTable.h"

#include "RecordsLog.h"

#include <QFile>

namespace Zk {

CsvToTable::CsvToTable(QString const &path, QChar separator)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;

    forever
    {
        // A blank line still holds its line end, so only the end of the file
        // reads as an empty line.
        QString line = QString::fromLatin1(file.readLine());
        if (line.isEmpty())
            break;
        line.remove(QLatin1Char('\r'));
        line.remove(QLatin1Char('\n'));

        QStringList const fields = line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (fields.size() > m_columnWidths.size())
            m_columnWidths.resize(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            m_columnWidths[i] = qMax(m_columnWidths.at(i), fields.at(i).size());
        m_rows.append(fields);
    }
    if (file.error() != QFileDevice::NoError)
        qCWarning(lcRecords) << "CsvToTable: reading" << path << "stopped:" << file.errorString();
}

bool CsvToTable::isNull() const
{
    return m_rows.isEmpty();
}

bool CsvToTable::toTextFile(QString const &path, bool header) const
{
    // Not in text mode: the table's line ends are CR LF on every platform.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    bool ok = true;
    auto write = [&](QString const &text) {
        QByteArray const bytes = text.toLatin1();
        if (file.write(bytes) != bytes.size())
            ok = false;
    };

    QString rule;
    for (int r = 0; r < m_rows.size(); ++r) {
        QStringList const &fields = m_rows.at(r);
        QString row = QStringLiteral("|");
        for (int i = 0; i < fields.size(); ++i) {
            QString const &field = fields.at(i);
            row += QStringLiteral(" %1%2 |").arg(field, QString(m_columnWidths.at(i) - field.size(), QLatin1Char(' ')));
        }
        // The rules follow the first row's length, also when later rows are
        // longer or shorter.
        if (r == 0) {
            rule = QString(row.size(), QLatin1Char('-')) + QStringLiteral("\r\n");
            write(rule);
        } else if (r == 1 && header) {
            write(rule);
        }
        write(row + QStringLiteral("\r\n"));
    }
    if (!m_rows.isEmpty())
        write(rule);

    if (!file.flush())
        ok = false;
    file.close();
    if (file.error() != QFileDevice::NoError)
        ok = false;
    if (!ok)
        qCWarning(lcRecords) << "CsvToTable: writing" << path << "failed:" << file.errorString();
    return ok;
}

QList<QStringList> const &CsvToTable::rows() const
{
    return m_rows;
}

QVector<int> const &CsvToTable::columnWidths() const
{
    return m_columnWidths;
}

} // namespace Zk
