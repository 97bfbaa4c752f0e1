#pragma once

#include "ZkVqrStatusBytes.h"

#include <QDataStream>
#include <QDebug>
#include <QString>

namespace Zk {

// The result of one step of a test sequence. Derived classes add their
// readings as public members; users switch on id and use the concrete class.
class VqrTestResultElement
{
public:
    VqrTestResultElement() = default;
    // Virtual so that a holder that frees elements can do it through the base
    // (see VqrElementList on who owns the elements of a list).
    virtual ~VqrTestResultElement();

    virtual int getStatus() const; // 1 pass, 2 fail, 3 skipped, 4 info; -1 without a status byte
    virtual float getResultLimit() const;
    virtual float getResult() const;
    virtual ResultACDC getResultACDC() const;
    virtual int getResultRelation() const;
    virtual TestConditions getTestConditions() const;
    virtual PatientConnectionType getPatientConnection() const;
    virtual PatientConnectionType getPatientAuxConnection() const;
    virtual QString getCustomName() const;
    virtual QString getCustomUnits() const;
    // Writes length and id when withHeader is true; a derived class then writes its payload.
    virtual void serialize(QDataStream &out, bool withHeader);
    // Reads length and id when withHeader is true; a derived class then reads its payload.
    virtual void unserialize(QDataStream &in, bool withHeader);
    virtual QDebug dump(QDebug debug) const;

    // The element's status byte, or null for an element that has none (the
    // IEC wiring element): the stores and screens mark any step passed,
    // failed or skipped through it without knowing its class.
    virtual VqrResultStatusByte *statusByte();
    virtual const VqrResultStatusByte *statusByte() const;
    bool hasStatusByte() const { return statusByte() != nullptr; }
    // Replaces the whole status byte (1 pass, 2 fail, 3 skipped, 6 failed
    // without a reading); false, changing nothing, for an element without one.
    bool setStatusByte(quint8 status);

    quint8 length = 0; // bytes in an element list, the two header bytes included
    quint8 id = 0;

protected:
    VqrTestResultElement(const VqrTestResultElement &) = default;
    VqrTestResultElement &operator=(const VqrTestResultElement &) = default;
};

} // namespace Zk
