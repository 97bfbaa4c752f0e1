/*
 * Connects the soft keys to the content widget, which holds the editors and the formats being
 * edited. F2 and F3 change the widget's format first and then relabel the keys from it, so this
 * class keeps no copy of the format. F4 saves without calling done(); only F1 does.
 */
#include "ScreenTimeDate.h"
#include "ScreenExitCode.h"

#include "ScreenTimeDatePrivate.h"

ScreenTimeDate::ScreenTimeDate(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenTimeDatePrivate(this))
{
    // No title of its own: the title bar shows the form's.
    setScreenWidget(d);
    setBackSoftKey();
    // Must follow the creation of d, whose constructor reads the stored formats that choose these
    // labels.
    updateFormatKeys();
    setSoftKeyText(F4, tr("SAVE", "Saves the current date, time and their formats"));
}

ScreenTimeDate::~ScreenTimeDate() = default;

void ScreenTimeDate::updateFormatKeys()
{
    if (d->timeFormat() == DateTimeSettings::Hours12)
        setSoftKeyText(F2, tr("24H", "Soft key that switches to the 24-hour clock"));
    else
        setSoftKeyText(F2, tr("12H", "Soft key that switches to the 12-hour clock"));
    if (d->dateFormat() == DateTimeSettings::DayMonthYear)
        setSoftKeyText(F3, tr("MM/DD", "Soft key that shows dates month first"));
    else
        setSoftKeyText(F3, tr("DD/MM", "Soft key that shows dates day first"));
}

void ScreenTimeDate::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(ScreenExitCode::Closed);
        break;
    case F2:
        d->toggleTimeFormat();
        updateFormatKeys();
        break;
    case F3:
        d->toggleDateFormat();
        updateFormatKeys();
        break;
    case F4:
        d->save();
        break;
    default:
        break;
    }
}
