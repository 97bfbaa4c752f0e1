/*
 * Fills the rows of a stored power or current result and keeps the row layout in step with the
 * element's kind. Each setResults overload pairs its class with one id and goes through
 * showReadings, which either writes the shared rows and the verdict or blanks them; only after a
 * success is the peak-to-peak row shown or hidden. The verdict is held in m_verdict because a
 * change of layout has to draw the status line again in the text size that fits.
 */
#include "ScreenViewDataContPowerTestResultPrivate.h"

#include "ReadingText.h"
#include "ResultStatusLine.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"

using ReadingText::bounded;

ScreenViewDataContPowerTestResultPrivate::ScreenViewDataContPowerTestResultPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    // Blank until the element is known.
    setStatus(Zk::VqrResultStatusByte(255));
}

ScreenViewDataContPowerTestResultPrivate::~ScreenViewDataContPowerTestResultPrivate() = default;

// A template because the element classes are read through equally named fields. The result tells
// the caller whether it may go on to the peak-to-peak row; on false the values are already blank.
template<class Element>
bool ScreenViewDataContPowerTestResultPrivate::showReadings(const Element *element, quint8 id)
{
    // The null test comes first, so the id is read only from an element that exists.
    if (!element || element->id != id) {
        clearResults();
        return false;
    }
    setCrestFactor(element->CFResult);
    setLoad(element->LoadResistance);
    setPeakVoltage(element->PeakVoltsResult);
    setRmsCurrent(element->mARmsResult);
    setRmsPower(element->WattResult);
    setRmsVoltage(element->RmsVoltsResult);
    setStatus(element->status);
    return true;
}

template<class Element>
void ScreenViewDataContPowerTestResultPrivate::showWithPeak2Peak(const Element *element, quint8 id)
{
    // A refused element may be null, so its peak-to-peak field must not be read below.
    if (!showReadings(element, id))
        return;
    // showReadings has drawn the status line in the text size of the earlier layout; this draws it
    // again in the compact one.
    setPeak2PeakShown(true);
    setPeak2PeakVoltage(element->Peak2PeakVoltsResult);
}

void ScreenViewDataContPowerTestResultPrivate::setResults(const Zk::VqrTestResultElementContPowerTest *element)
{
    // A refused element leaves the layout as it was: seven rows stay seven, with empty values.
    if (showReadings(element, VqrIdContPowerTest))
        setPeak2PeakShown(false);
}

void ScreenViewDataContPowerTestResultPrivate::setResults(const Zk::VqrTestResultElementExtPowerTest *element)
{
    if (showReadings(element, VqrIdExtPowerTest))
        setPeak2PeakShown(false);
}

void ScreenViewDataContPowerTestResultPrivate::setResults(const Zk::VqrTestResultElementContPowerTestP2P *element)
{
    showWithPeak2Peak(element, VqrIdContPowerTestP2P);
}

void ScreenViewDataContPowerTestResultPrivate::setResults(const Zk::VqrTestResultElementExtPowerTestP2P *element)
{
    showWithPeak2Peak(element, VqrIdExtPowerTestP2P);
}

void ScreenViewDataContPowerTestResultPrivate::setResults(const Zk::VqrTestResultElementContCurrentTestP2P *element)
{
    showWithPeak2Peak(element, VqrIdContCurrentTestP2P);
}

void ScreenViewDataContPowerTestResultPrivate::setResults(const Zk::VqrTestResultElementExtCurrentTestP2P *element)
{
    showWithPeak2Peak(element, VqrIdExtCurrentTestP2P);
}

void ScreenViewDataContPowerTestResultPrivate::clearResults()
{
    // Only the value labels are emptied; titles, units and the choice of six or seven rows stay.
    for (QLabel *value :
         { ui.load_value_label, ui.rms_power_value_label, ui.rms_current_value_label, ui.rms_voltage_value_label,
           ui.peak_voltage_value_label, ui.p2p_voltage_value_label, ui.crest_factor_value_label })
        value->clear();
    setStatus(Zk::VqrResultStatusByte(255));
}

void ScreenViewDataContPowerTestResultPrivate::setPeak2PeakShown(bool shown)
{
    ui.p2p_voltage_title_label->setVisible(shown);
    ui.p2p_voltage_value_label->setVisible(shown);
    ui.p2p_voltage_unit_label->setVisible(shown);
    // Seven rows take the height of their text's ink; two pixels keep the
    // top row's ascenders off the title bar.
    const int rowHeight = shown ? CompactRowHeight : RowHeight;
    // Items without a widget, such as spacers, give null and are passed over. Hidden labels are
    // still items of the layout, so they get the new height too.
    for (int i = 0; i < ui.gridLayout->count(); ++i) {
        if (QWidget *cell = ui.gridLayout->itemAt(i)->widget())
            cell->setMaximumHeight(rowHeight);
    }
    ui.verticalLayout->setContentsMargins(2, shown ? 2 : 0, 2, 0);
    // Must be set before showStatusLine, which reads it to choose the text size.
    m_compactStatus = shown;
    showStatusLine();
}

void ScreenViewDataContPowerTestResultPrivate::setLoad(double load)
{
    ui.load_value_label->setText(ReadingText::load(load));
}

void ScreenViewDataContPowerTestResultPrivate::setRmsPower(float power)
{
    ui.rms_power_value_label->setText(ReadingText::rmsPower(power));
}

void ScreenViewDataContPowerTestResultPrivate::setRmsCurrent(float current)
{
    ui.rms_current_value_label->setText(ReadingText::rmsCurrent(current));
}

void ScreenViewDataContPowerTestResultPrivate::setRmsVoltage(float voltage)
{
    ui.rms_voltage_value_label->setText(ReadingText::rmsVoltage(voltage));
}

void ScreenViewDataContPowerTestResultPrivate::setPeakVoltage(float voltage)
{
    // A stored negative peak keeps its sign, as the running screen showed it;
    // the display range bounds its magnitude.
    ui.peak_voltage_value_label->setText(ReadingText::boundedMagnitude(voltage, 3, 10000, 0));
}

void ScreenViewDataContPowerTestResultPrivate::setPeak2PeakVoltage(float voltage)
{
    // Peaks of +10000 and -10000 lie 20000 apart, so the bound is twice that of the peak row.
    ui.p2p_voltage_value_label->setText(bounded(voltage, 3, 20000, 0));
}

void ScreenViewDataContPowerTestResultPrivate::setCrestFactor(float crestFactor)
{
    ui.crest_factor_value_label->setText(ReadingText::crestFactor(crestFactor));
}

void ScreenViewDataContPowerTestResultPrivate::setStatus(Zk::VqrResultStatusByte status)
{
    m_verdict = status.getStatus();
    showStatusLine();
}

void ScreenViewDataContPowerTestResultPrivate::showStatusLine()
{
    ResultStatusLine::show(ui.status_label, ui.tick_cross_label, m_verdict);
    // Appended after show has run, so that the styling already on the label is kept and this font
    // size, coming last, wins over an earlier one.
    if (m_compactStatus)
        ui.status_label->setStyleSheet(ui.status_label->styleSheet() + QStringLiteral(" font-size: 12px;"));
}
