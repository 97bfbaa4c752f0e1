/*
 * Passes a stored element to the content frame d, a child widget that Qt deletes with the screen,
 * and ends the screen with the Back code on F1.
 */
#include "ScreenViewDataUserTest.h"

#include "ScreenExitCode.h"
#include "ScreenViewDataUserTestPrivate.h"

ScreenViewDataUserTest::ScreenViewDataUserTest(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataUserTestPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
}

ScreenViewDataUserTest::~ScreenViewDataUserTest() = default;

void ScreenViewDataUserTest::setResults(const Zk::VqrTestResultElementUserTest *element)
{
    d->setResults(element);
}

void ScreenViewDataUserTest::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(ScreenExitCode::Back);
}
