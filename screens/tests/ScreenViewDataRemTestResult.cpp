/*
 * Connects a stored element to the content frame d, which does the display work, and ends the
 * screen on F1. Qt deletes the frame with its parent screen, hence the defaulted destructor.
 */
#include "ScreenViewDataRemTestResult.h"

#include "ScreenExitCode.h"
#include "ScreenViewDataRemTestResultPrivate.h"

ScreenViewDataRemTestResult::ScreenViewDataRemTestResult(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataRemTestResultPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
}

ScreenViewDataRemTestResult::~ScreenViewDataRemTestResult() = default;

void ScreenViewDataRemTestResult::setResults(const Zk::VqrTestResultElementESAREMTest *element)
{
    d->setResults(element);
}

void ScreenViewDataRemTestResult::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(ScreenExitCode::Back);
}
