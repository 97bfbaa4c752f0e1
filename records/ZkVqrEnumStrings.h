#pragma once

#include "ZkInstrumentType.h"
#include "ZkVqrEnumerations.h"
#include "ZkVqrStatusBytes.h"

#include <QObject>
#include <QString>

namespace Zk {

// Display texts of the record format's enumerations. Each class is a QObject
// only so that its qualified name is the translation context of its texts;
// the second argument of each tr() is part of the translation key.

class EquipmentClassString : public QObject
{
    Q_OBJECT
public:
    static QString get(EquipmentClass value);
};

class MainsPolarityString : public QObject
{
    Q_OBJECT
public:
    // Compares the whole value: only exactly "reversed" reads as reversed.
    static QString get(TestConditions value);
};

class SingleFaultConditionString : public QObject
{
    Q_OBJECT
public:
    // Compares the whole value: one fault alone, without the polarity bit.
    static QString get(TestConditions value);
};

class ResultACDCString : public QObject
{
    Q_OBJECT
public:
    static QString get(ResultACDC value);
};

class PatientConnectionTypeString : public QObject
{
    Q_OBJECT
public:
    static QString get(PatientConnectionType value, bool shortText);
    // The type whose short or long text (translated) equals the text; 0 for none.
    static PatientConnectionType get(QString const &text);
};

class TestTypeString : public QObject
{
    Q_OBJECT
public:
    static QString get(TestType value);
};

class StatusString : public QObject
{
    Q_OBJECT
public:
    static QString get(Status value);
};

class TestModeString : public QObject
{
    Q_OBJECT
public:
    static QString get(TestMode value);
};

class InstrumentTypeString : public QObject
{
    Q_OBJECT
public:
    static QString get(InstrumentType value);
    // Parses the untranslated names, exactly and case-sensitively; 0 for none.
    static InstrumentType get(QString const &text);
};

// The name of an element id in the element details table.
class TestResultIdString
{
public:
    // Empty for an id without an entry.
    static QString get(int id);
};

} // namespace Zk
