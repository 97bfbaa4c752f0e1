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
//
// Each row stands on its text's baseline: the labels align their text to
// the bottom, where the 20 px text's descenders, tails and ogoneks end a
// pixel above the row's edge (a label cuts off what it draws past its edge).
// Six rows are 22 px high and leave the verdict line 28 px. Seven rows of
// that text fill the 160 pixels of the content area only at the height of
// its ink: 20 px each, 2 px free above them, and an 18 px verdict line in a
// smaller text.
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

    // Row heights, as the form's labels allow at most, with six rows and
    // with seven.
    static constexpr int RowHeight = 22;
    static constexpr int CompactRowHeight = 20;

    int m_verdict = 255;
    // With the peak-to-peak row the seven rows leave the status line only
    // 18 px, too little for the form's font: its text is smaller.
    bool m_compactStatus = false;
};
