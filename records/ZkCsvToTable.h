#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Zk {

// Reads a separator-delimited text file into rows of fields and writes them
// back as an aligned, ruled text table. Fields are split at every separator:
// quotes have no meaning, so a quoted separator still splits and an unmatched
// quote stays part of its field.
class CsvToTable
{
public:
    CsvToTable(QString const &path, QChar separator);

    // True when no row was read (also when the file could not be opened).
    bool isNull() const;

    // Writes the table to the path; the rule under the first row is repeated
    // after it when header is set. False when the file cannot be opened or a
    // write fails.
    bool toTextFile(QString const &path, bool header) const;

    QList<QStringList> const &rows() const;
    QVector<int> const &columnWidths() const;

private:
    QList<QStringList> m_rows;
    QVector<int> m_columnWidths;
};

} // namespace Zk
