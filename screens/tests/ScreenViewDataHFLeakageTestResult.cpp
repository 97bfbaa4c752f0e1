/*
 * Hands a stored element to the content frame d and turns F1 into the screen's exit code. The
 * frame is created as a child of the screen, so Qt deletes it and the destructor has nothing to
 * do.
 */
#include "ScreenViewDataHFLeakageTestResult.h"

#include "ScreenExitCode.h"
#include "ScreenViewDataHFLeakageTestResultPrivate.h"

ScreenViewDataHFLeakageTestResult::ScreenViewDataHFLeakageTestResult(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataHFLeakageTestResultPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
}

ScreenViewDataHFLeakageTestResult::~ScreenViewDataHFLeakageTestResult() = default;

void ScreenViewDataHFLeakageTestResult::setResults(const Zk::VqrTestResultElementHfTest *element)
{
    d->setResults(element);
}

void ScreenViewDataHFLeakageTestResult::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(ScreenExitCode::Back);
}
