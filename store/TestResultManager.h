#pragma once

#include <QObject>

// The single result store: the current appliance result and its result elements.
class TestResultManager : public QObject
{
public:
    explicit TestResultManager(QObject *parent = nullptr);
};
