#include "ScreenViewDataHFLeakageTestResult.h"

#include "ScreenViewDataHFLeakageTestResultPrivate.h"

#include <QIcon>

ScreenViewDataHFLeakageTestResult::ScreenViewDataHFLeakageTestResult(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataHFLeakageTestResultPrivate(this))
{
    setScreenWidget(d);
    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
}

ScreenViewDataHFLeakageTestResult::~ScreenViewDataHFLeakageTestResult() = default;

void ScreenViewDataHFLeakageTestResult::setResults(const Zk::VqrTestResultElementHfTest *element)
{
    d->setResults(element);
}

void ScreenViewDataHFLeakageTestResult::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(1);
}
