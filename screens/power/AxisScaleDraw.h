#pragma once

#include <qwt_scale_draw.h>

// The scale of a graph axis: loads and powers run into the thousands, and a
// group separator reads as a decimal point in half of the instrument's
// languages ("1,000" is one to a German reader). The labels keep the
// language's decimal point for a fraction and never group the digits.
class AxisScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
};
