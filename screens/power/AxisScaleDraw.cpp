/*
 * Formats an axis value for the current locale without thousands separators.
 */
#include "AxisScaleDraw.h"

#include <QLocale>

QwtText AxisScaleDraw::label(double value) const
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value);
}
