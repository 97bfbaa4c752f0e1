/*
 * Shows the result of one continuous or external-load test, in power or current. A caller that
 * knows the element's class uses the matching overload, which sets the title and hands the element
 * to the form d. A caller holding only the base class goes through the last overload, which finds
 * the class and forwards to one of the others, or clears the form.
 */
#include "ScreenViewDataContPowerTestResult.h"

#include "ScreenExitCode.h"
#include "ScreenViewDataContPowerTestResultPrivate.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"

ScreenViewDataContPowerTestResult::ScreenViewDataContPowerTestResult(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenViewDataContPowerTestResultPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
}

ScreenViewDataContPowerTestResult::~ScreenViewDataContPowerTestResult() = default;

void ScreenViewDataContPowerTestResult::setResults(const Zk::VqrTestResultElementContPowerTest *element)
{
    setTitle(tr("Continuous Power Test", "Screen title"));
    d->setResults(element);
}

void ScreenViewDataContPowerTestResult::setResults(const Zk::VqrTestResultElementExtPowerTest *element)
{
    setTitle(tr("External Power Test", "Screen title"));
    d->setResults(element);
}

// The P2P power results share their titles with the plain ones; the separate overload matters
// because it selects the form's handling of this class.
void ScreenViewDataContPowerTestResult::setResults(const Zk::VqrTestResultElementContPowerTestP2P *element)
{
    setTitle(tr("Continuous Power Test", "Screen title"));
    d->setResults(element);
}

void ScreenViewDataContPowerTestResult::setResults(const Zk::VqrTestResultElementExtPowerTestP2P *element)
{
    setTitle(tr("External Power Test", "Screen title"));
    d->setResults(element);
}

void ScreenViewDataContPowerTestResult::setResults(const Zk::VqrTestResultElementContCurrentTestP2P *element)
{
    setTitle(tr("Continuous Current Test", "Screen title"));
    d->setResults(element);
}

void ScreenViewDataContPowerTestResult::setResults(const Zk::VqrTestResultElementExtCurrentTestP2P *element)
{
    setTitle(tr("External Current Test", "Screen title"));
    d->setResults(element);
}

// A null element counts as id 0, and the casts would turn it down as well. Each successful cast
// yields a derived pointer, so the call picks that class's overload and does not come back here.
void ScreenViewDataContPowerTestResult::setResults(const Zk::VqrTestResultElement *element)
{
    // The class is checked as well as the id: an id byte alone never decides
    // how the element's memory is read.
    switch (element ? element->id : 0) {
    case VqrIdContPowerTest:
        if (auto *e = dynamic_cast<const Zk::VqrTestResultElementContPowerTest *>(element))
            return setResults(e);
        break;
    case VqrIdExtPowerTest:
        if (auto *e = dynamic_cast<const Zk::VqrTestResultElementExtPowerTest *>(element))
            return setResults(e);
        break;
    case VqrIdContPowerTestP2P:
        if (auto *e = dynamic_cast<const Zk::VqrTestResultElementContPowerTestP2P *>(element))
            return setResults(e);
        break;
    case VqrIdExtPowerTestP2P:
        if (auto *e = dynamic_cast<const Zk::VqrTestResultElementExtPowerTestP2P *>(element))
            return setResults(e);
        break;
    case VqrIdContCurrentTestP2P:
        if (auto *e = dynamic_cast<const Zk::VqrTestResultElementContCurrentTestP2P *>(element))
            return setResults(e);
        break;
    case VqrIdExtCurrentTestP2P:
        if (auto *e = dynamic_cast<const Zk::VqrTestResultElementExtCurrentTestP2P *>(element))
            return setResults(e);
        break;
    default:
        break;
    }
    // Reached for null, for an id not listed, and for an id whose class does not match, such as
    // VqrIdExtPowerTest on a continuous result. Clearing keeps an earlier result from being taken
    // for this one; the title stays as it was.
    d->clearResults();
}

void ScreenViewDataContPowerTestResult::softKeyPressed(ScreenBase::SoftKey key)
{
    if (key == F1)
        done(ScreenExitCode::Back);
}
