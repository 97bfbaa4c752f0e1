#include "ScreenViewDataUserTest.h"

#include "ScreenViewDataUserTestPrivate.h"

#include <QIcon>

ScreenViewDataUserTest::ScreenViewDataUserTest(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataUserTestPrivate(this))
{
    setScreenWidget(d);
    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
}

ScreenViewDataUserTest::~ScreenViewDataUserTest() = default;

void ScreenViewDataUserTest::setResults(const Zk::VqrTestResultElementUserTest *element)
{
    d->setResults(element);
}

void ScreenViewDataUserTest::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(1);
}
