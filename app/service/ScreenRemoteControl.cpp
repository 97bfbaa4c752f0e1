/*
 * Frames the remote-control widget as a screen and passes language changes and the closing keys on
 * to it. The load-off is started before done(), while the widget that drives the load bank is
 * still there.
 */
#include "ScreenRemoteControl.h"
#include "ScreenExitCode.h"

#include "ScreenRemoteControlPrivate.h"

#include <QEvent>

ScreenRemoteControl::ScreenRemoteControl(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenRemoteControlPrivate(this))
{
    setBackSoftKey();
    setSoftKeyText(F2, QString());
    setSoftKeyText(F3, QString());
    setSoftKeyText(F4, QString());
    setScreenWidget(d);
    retranslate();
}

ScreenRemoteControl::~ScreenRemoteControl() = default;

void ScreenRemoteControl::retranslate()
{
    setTitle(tr("Remote Control", "Title of the Remote Control screen"));
}

bool ScreenRemoteControl::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        d->retranslate();
    }
    return ScreenBase::event(event);
}

void ScreenRemoteControl::softKeyPressed(ScreenBase::SoftKey key)
{
    // Any other key leaves both the load and the screen as they are.
    if (key != F1 && key != F7)
        return;
    // The load never stays applied behind the closed screen: the load-off
    // runs to its end without it.
    d->ProcessOFF();
    done(ScreenExitCode::Closed);
}
