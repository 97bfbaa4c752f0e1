#include "ScreenViewDataRemTestResult.h"

#include "ScreenViewDataRemTestResultPrivate.h"

#include <QIcon>

ScreenViewDataRemTestResult::ScreenViewDataRemTestResult(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataRemTestResultPrivate(this))
{
    setScreenWidget(d);
    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
}

ScreenViewDataRemTestResult::~ScreenViewDataRemTestResult() = default;

void ScreenViewDataRemTestResult::setResults(const Zk::VqrTestResultElementESAREMTest *element)
{
    d->setResults(element);
}

void ScreenViewDataRemTestResult::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(1);
}
