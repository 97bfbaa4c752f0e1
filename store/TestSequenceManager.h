#pragma once

#include <QObject>
#include <QString>

// The single sequence store: the current test sequence and the reference graphs.
class TestSequenceManager : public QObject
{
public:
    explicit TestSequenceManager(QObject *parent = nullptr);

    QString sequenceName() const { return m_sequenceName; }
    int equipmentClass() const { return m_equipmentClass; }

private:
    QString m_sequenceName;
    int m_equipmentClass = 0;
};
