/*
 * Shows the name, value, unit and verdict of a stored user test in edit widgets that are locked
 * against input. The constructor sets the length limits and the locks once; setResults then only
 * changes contents and visibility. Whether the value and unit appear depends on the unit text
 * alone.
 */
#include "ScreenViewDataUserTestPrivate.h"

#include "ResultStatusLine.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"

namespace {
// The bounds of the user test element's texts on file.
constexpr int maximumNameLength = 200;
constexpr int maximumUnitLength = 25;
} // namespace

ScreenViewDataUserTestPrivate::ScreenViewDataUserTestPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    ui.testNameTextEdit->setMaxLength(maximumNameLength);
    ui.unitLineEdit->setMaxLength(maximumUnitLength);
    ui.label_2->hide();
    // Shown, never edited: none of the fields can take the focus.
    ui.testNameTextEdit->setReadOnly(true);
    ui.unitLineEdit->setReadOnly(true);
    ui.resultBox->setReadOnly(true);
    for (QWidget *field : { static_cast<QWidget *>(ui.testNameTextEdit), static_cast<QWidget *>(ui.unitLineEdit),
                            static_cast<QWidget *>(ui.resultBox) })
        field->setFocusPolicy(Qt::NoFocus);
    ResultStatusLine::show(ui.status_label, ui.tick_cross_label, ResultStatusLine::Blank);
}

ScreenViewDataUserTestPrivate::~ScreenViewDataUserTestPrivate() = default;

void ScreenViewDataUserTestPrivate::setResults(const Zk::VqrTestResultElementUserTest *element)
{
    // The value box and unit field are hidden here, not just emptied; a later element with a unit
    // makes them visible again below.
    if (!element || element->id != VqrIdUserTest) {
        ui.testNameTextEdit->clear();
        ui.unitLineEdit->clear();
        ui.resultBox->hide();
        ui.unitLineEdit->hide();
        ResultStatusLine::show(ui.status_label, ui.tick_cross_label, ResultStatusLine::Blank);
        return;
    }
    ui.testNameTextEdit->setPlainText(QString(element->TestName));
    const QString unit = QString(element->TestUnits);
    ui.unitLineEdit->setText(unit);
    // The value is set even when there is no unit, because visibility is decided separately: a
    // unit of "mA" shows both fields, an empty one hides both, even if Result is not zero.
    ui.resultBox->setValue(element->Result);
    // A check without a unit has no value: only its name and verdict.
    ui.resultBox->setVisible(!unit.isEmpty());
    ui.unitLineEdit->setVisible(!unit.isEmpty());
    ResultStatusLine::show(ui.status_label, ui.tick_cross_label, element->status.getStatus());
}
