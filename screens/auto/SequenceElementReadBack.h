#pragma once

#include <QtGlobal>

class QSettings;
class QVariant;

namespace Zk {
class VqrTestSequenceElement;
}

// The way back of the sequence element settings mapping, for the sequence
// editor: after a settings page saved a step's values into its group of
// settings keys, they are taken back into the step's fields. REM and user
// steps have no keys: their editors hand the values over directly.
//
// A number comes back from the settings store as a number within one run and
// as its text after a restart; both read as the same value. A value that does
// not fit its field is held at the field's ends, and a key that holds no
// number leaves its field as it was.
class SequenceElementReadBack
{
public:
    // Reads the keys of the step's family into the step: HF leakage and the
    // power families; false (nothing changed) for any other step. A graph
    // step also takes the sequence store's current reference graphs into its
    // two limit tables, at most 20 points each.
    static bool readSettings(QSettings &settings, Zk::VqrTestSequenceElement *step);

    // A settings value as a number, whether stored as a number or as text;
    // false when it holds none.
    static bool toNumber(const QVariant &value, double &number);
    // Rounded and held within the field's range.
    static quint8 toUnsigned8(double value);
    static quint16 toUnsigned16(double value);
};
