#include "ScreenMeasurementCal.h"

#include "ScreenMeasurementCalPrivate.h"

#include <QEvent>

ScreenMeasurementCal::ScreenMeasurementCal(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenMeasurementCalPrivate(this))
{
    setScreenWidget(d);
}

ScreenMeasurementCal::~ScreenMeasurementCal() = default;

bool ScreenMeasurementCal::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    return ScreenBase::event(event);
}

void ScreenMeasurementCal::softKeyPressed(ScreenBase::SoftKey)
{
    // The unit is a bridge in this mode; only switching it off ends it.
}
