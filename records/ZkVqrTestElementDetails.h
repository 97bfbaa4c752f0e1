#pragma once

#include "ZkEquipmentClassSupported.h"

#include <QMap>
#include <QObject>
#include <QString>

namespace Zk {

// The process-wide table from element id to display name, unit and the mask
// of instruments that can run the element. Built in code on first use; the
// names are translated then, with the translation installed at that time.
// A QObject only so that its class name is the names' translation context.
class VqrTestElementDetails : public QObject
{
    Q_OBJECT
public:
    struct Details
    {
        // Every member has a defined value, also those a row leaves unset.
        Details();

        quint8 id;
        QString name;             // translated
        QString unit;             // empty for most ids
        int supportedInstruments; // InstrumentType bits
        int measurementKind;      // 0 none, 1 resistance, 2 insulation, 3 leakage
        quint8 flag;              // 0 or 1
        EquipmentClassSupported supportedClasses;
        int firstNumber;  // 0 or 4
        int secondNumber; // 0, 2, 3 or 4
    };

    static VqrTestElementDetails *getInstance();

    // The entry of the id, owned by the table; null when the id has none
    // (82, 182 and every id not in the table).
    Details const *getDetails(unsigned char id) const;

    ~VqrTestElementDetails() override;

private:
    VqrTestElementDetails();

    QMap<unsigned char, Details *> m_details;
    static VqrTestElementDetails *ms_instance;
};

} // namespace Zk
