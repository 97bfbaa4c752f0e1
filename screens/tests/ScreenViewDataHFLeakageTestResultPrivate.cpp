/*
 * Fills the load, leakage and verdict labels from a stored element. Each call to setResults
 * rewrites or blanks all of them, so nothing from an earlier element stays on view.
 */
#include "ScreenViewDataHFLeakageTestResultPrivate.h"

#include "ResultStatusLine.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"

ScreenViewDataHFLeakageTestResultPrivate::ScreenViewDataHFLeakageTestResultPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    // Blank until the element is known.
    ResultStatusLine::show(ui.status_label, ui.tick_cross_label, ResultStatusLine::Blank);
}

ScreenViewDataHFLeakageTestResultPrivate::~ScreenViewDataHFLeakageTestResultPrivate() = default;

void ScreenViewDataHFLeakageTestResultPrivate::setResults(const Zk::VqrTestResultElementHfTest *element)
{
    // The null test has to come first, since the id is read through the pointer. An element with
    // another id is treated like a null one.
    if (!element || element->id != VqrIdHfLeakageTest) {
        ui.leakage_value_label->clear();
        ui.load_value_label->clear();
        ResultStatusLine::show(ui.status_label, ui.tick_cross_label, ResultStatusLine::Blank);
        return;
    }
    // As stored, without the running screen's display limits.
    ui.leakage_value_label->setText(QString::number(element->Result));
    ui.load_value_label->setText(QString::number(element->LoadResistance));
    ResultStatusLine::show(ui.status_label, ui.tick_cross_label, element->status.getStatus());
}
