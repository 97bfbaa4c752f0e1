#pragma once

#include "ScreenBase.h"

namespace Zk {
class VqrTestResultElement;
class VqrTestResultElementContPowerTest;
class VqrTestResultElementExtPowerTest;
class VqrTestResultElementContPowerTestP2P;
class VqrTestResultElementExtPowerTestP2P;
class VqrTestResultElementContCurrentTestP2P;
class VqrTestResultElementExtCurrentTestP2P;
} // namespace Zk
class ScreenViewDataContPowerTestResultPrivate;

// A stored result of a continuous or external-load power or current test,
// read-only: load, RMS power, current and voltage, peak voltage, the
// peak-to-peak voltage where the kind stores one, crest factor and the verdict
// of the status byte. Each value is shown in its row's display range. The
// caller fills the view once with the setResults overload of the element's
// class; the view copies the values and keeps no pointer to the element. F1
// goes back (code 1, which the caller ignores); no other key does anything.
class ScreenViewDataContPowerTestResult : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScreenViewDataContPowerTestResult(QWidget *parent = nullptr);
    ~ScreenViewDataContPowerTestResult() override;

    // An element whose id is not the one of its class, or a null one, shows
    // no values and a blank verdict.
    void setResults(const Zk::VqrTestResultElementContPowerTest *element);
    void setResults(const Zk::VqrTestResultElementExtPowerTest *element);
    void setResults(const Zk::VqrTestResultElementContPowerTestP2P *element);
    void setResults(const Zk::VqrTestResultElementExtPowerTestP2P *element);
    void setResults(const Zk::VqrTestResultElementContCurrentTestP2P *element);
    void setResults(const Zk::VqrTestResultElementExtCurrentTestP2P *element);
    // Picks the overload by the element's id and class; any other element
    // shows no values and a blank verdict.
    void setResults(const Zk::VqrTestResultElement *element);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenViewDataContPowerTestResultPrivate *d;
};
