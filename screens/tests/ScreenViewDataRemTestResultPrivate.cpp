/*
 * Copies the two ramp results and the verdict of a stored element into labels. The verdict starts
 * blank and is set again by each setResults call, together with both values.
 */
#include "ScreenViewDataRemTestResultPrivate.h"

#include "ResultStatusLine.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"

ScreenViewDataRemTestResultPrivate::ScreenViewDataRemTestResultPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    // Blank until the element is known.
    ResultStatusLine::show(ui.status_label, ui.tick_cross_label, ResultStatusLine::Blank);
}

ScreenViewDataRemTestResultPrivate::~ScreenViewDataRemTestResultPrivate() = default;

void ScreenViewDataRemTestResultPrivate::setResults(const Zk::VqrTestResultElementESAREMTest *element)
{
    // Null is tested before the id is read. Both labels are cleared on this path, so a rejected
    // element cannot leave the previous element's values standing.
    if (!element || element->id != VqrIdRemTest) {
        ui.up_label->clear();
        ui.down_label->clear();
        ResultStatusLine::show(ui.status_label, ui.tick_cross_label, ResultStatusLine::Blank);
        return;
    }
    ui.up_label->setText(QString::number(element->UpResult));
    ui.down_label->setText(QString::number(element->DownResult));
    ResultStatusLine::show(ui.status_label, ui.tick_cross_label, element->status.getStatus());
}
