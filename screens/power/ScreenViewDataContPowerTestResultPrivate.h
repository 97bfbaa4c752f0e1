#pragma once

#include "ui_ScreenViewDataContPowerTestResult.h"

#include <QFrame>

namespace Zk {
class VqrResultStatusByte;
class VqrTestResultElementContPowerTest;
class VqrTestResultElementExtPowerTest;
class VqrTestResultElementContPowerTestP2P;
class VqrTestResultElementExtPowerTestP2P;
class VqrTestResultElementContCurrentTestP2P;
class VqrTestResultElementExtCurrentTestP2P;
} // namespace Zk

// The content of the stored continuous power result view: one row per
// quantity, each in its own number format and display range, and the verdict
// line. The peak-to-peak row is shown only for the kinds that store one.
// Seven rows and the verdict line of 20 px text share the 160 pixels of the
// content area only at the text's own height: every row and the line are 19
// pixels high, without spacing between the rows.
class ScreenViewDataContPowerTestResultPrivate : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenViewDataContPowerTestResultPrivate(QWidget *parent);
    ~ScreenViewDataContPowerTestResultPrivate() override;

    // Each shows the element's values and verdict. A null element, or one
    // whose id is not the one of its class, shows no values and a blank verdict.
    void setResults(const Zk::VqrTestResultElementContPowerTest *element);
    void setResults(const Zk::VqrTestResultElementExtPowerTest *element);
    void setResults(const Zk::VqrTestResultElementContPowerTestP2P *element);
    void setResults(const Zk::VqrTestResultElementExtPowerTestP2P *element);
    void setResults(const Zk::VqrTestResultElementContCurrentTestP2P *element);
    void setResults(const Zk::VqrTestResultElementExtCurrentTestP2P *element);
    // Shows no values and a blank verdict.
    void clearResults();

    void setLoad(double load);
    void setRmsPower(float power);
    void setRmsCurrent(float current);
    void setRmsVoltage(float voltage);
    void setPeakVoltage(float voltage);
    void setPeak2PeakVoltage(float voltage);
    void setCrestFactor(float crestFactor);
    void setStatus(Zk::VqrResultStatusByte status);

    Ui_ScreenViewDataContPowerTestResult ui;

private:
    // The rows every kind has; false, showing nothing, for an element that
    // is null or not of the id.
    template<class Element>
    bool showReadings(const Element *element, quint8 id);
    template<class Element>
    void showWithPeak2Peak(const Element *element, quint8 id);
    void setPeak2PeakShown(bool shown);
    void showStatusLine();

    int m_verdict = 255;
    // With the peak-to-peak row the seven rows leave the status line only
    // the bottom 13 px, too little for the form's font: its text is smaller.
    bool m_compactStatus = false;
};
