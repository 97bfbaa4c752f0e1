/*
 * Builds the circuit form from the stored settings and keeps the circuit code in step with the
 * picture on show. The constructor brings the stored code into the circuit range, loads the
 * pixmaps and opens on that circuit. After that next() and prev(), which the wheel filter also
 * calls, move both slide shows, and the index signal of the detail show updates testCode and the
 * load field. The settings are only read here; edited values leave through currentLoad() and
 * currentLimit().
 */
#include "ScreenHFLeakageTestSettingsPage2Private.h"

#include "Settings.h"
#include "SlideShowWidget.h"

#include <QAbstractSpinBox>

#include "Backend.h"
#include "PowerTestSettings.h"
#include "ScreensLog.h"
#include "SharedDefaults.h"

#include <QEasingCurve>
#include <QWheelEvent>

namespace {

HFLeakageTestDetails *catalogue()
{
    return Backend::instance()->leakageDetails();
}

} // namespace

ScreenHFLeakageTestSettingsPage2Private::ScreenHFLeakageTestSettingsPage2Private(bool viewOnly, QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);

    Settings settings;
    // The load field follows the load grid of the measurement firmware.
    const int increment = PowerTestSettings::loadIncrement();
    // The range is set before the stored load goes in, because a spin box clamps a value to the
    // range it has at that moment. The single step sizes the up and down steps only; it does not
    // round a value set from code.
    ui.loadSpin->setSingleStep(increment);
    ui.loadSpin->setMaximum(int(PowerTestSettings::maximumLoad(increment)));
    ui.loadSpin->setMinimum(5);

    testCode = settings.value(Key_CurrentHFTest_TestCode, Default_CurrentHFTest_TestCode).toInt();
    // Both slide shows need one of their 21 images: a stored code that is
    // not an HF leakage circuit opens on the first circuit.
    if (testCode < FirstCircuit || testCode > LastCircuit) {
        qCWarning(lcScreens) << "ScreenHFLeakageTestSettingsPage2: stored test code" << testCode
                             << "is no HF leakage circuit; showing" << FirstCircuit;
        testCode = FirstCircuit;
    }
    ui.loadSpin->setValue(int(settings.value(Key_CurrentHFTest_TestLoad, Default_CurrentHFTest_TestLoad).toDouble()));
    ui.leakageLimitSpin->setValue(settings.value(Key_CurrentHFTest_TestLimit, Default_CurrentHFTest_TestLimit).toInt());

    connect(ui.slideShowDetails, &SlideShowWidget::currentIndexChanged, this,
            &ScreenHFLeakageTestSettingsPage2Private::currentIndexChanged);

    QList<QPixmap> diagrams;
    QList<QPixmap> details;
    int index = 0;
    if (viewOnly) {
        diagrams << catalogue()->testCodeToDiagram(HFLeakageTestDetails::TestCode(testCode));
    } else {
        for (int code = FirstCircuit; code <= LastCircuit; ++code) {
            diagrams << catalogue()->testCodeToDiagram(HFLeakageTestDetails::TestCode(code));
            details << catalogue()->testCodeToDetail(HFLeakageTestDetails::TestCode(code));
        }
        // A code three above FirstCircuit opens on index 3; currentIndexChanged() adds the same
        // offset back.
        index = testCode - FirstCircuit;
    }
    for (SlideShowWidget *show : { ui.slideShowDetails, ui.slideShowDiagrams }) {
        show->setAnimationDuration(0);
        show->setAnimationEasingCurve(QEasingCurve(QEasingCurve::InOutCubic));
        show->installEventFilter(this);
    }
    ui.slideShowDetails->setPixmaps(details, index);
    ui.slideShowDiagrams->setPixmaps(diagrams, index);
    ui.slideShowDetails->hide();
    // Fits the load field to the opening circuit even if filling the slide shows signals no index
    // change.
    setLoadWidgetsVisible();
}

ScreenHFLeakageTestSettingsPage2Private::~ScreenHFLeakageTestSettingsPage2Private() = default;

void ScreenHFLeakageTestSettingsPage2Private::next()
{
    ui.slideShowDiagrams->showNextImage();
    ui.slideShowDetails->showNextImage();
}

void ScreenHFLeakageTestSettingsPage2Private::prev()
{
    ui.slideShowDiagrams->showPrevImage();
    ui.slideShowDetails->showPrevImage();
}

// isHidden() reports the explicit hide, not whether the window is on screen, so the toggle also
// works before the form is first shown. The constructor hides the details, so swapping the two
// states leaves one show in view.
void ScreenHFLeakageTestSettingsPage2Private::toggleDiagramDetails()
{
    const bool diagramsShown = !ui.slideShowDiagrams->isHidden();
    ui.slideShowDiagrams->setVisible(!diagramsShown);
    ui.slideShowDetails->setVisible(diagramsShown);
}

// The remembered flag keeps a step to a circuit that uses a load from bringing back a field that
// setInputWidgetsVisible(false) has hidden.
void ScreenHFLeakageTestSettingsPage2Private::setLoadWidgetsVisible()
{
    const bool usesLoad = catalogue()->testCodeToLoadStatus(HFLeakageTestDetails::TestCode(testCode)) != 0;
    ui.loadLabel->setVisible(m_inputWidgetsVisible && usesLoad);
    ui.loadSpin->setVisible(m_inputWidgetsVisible && usesLoad);
}

void ScreenHFLeakageTestSettingsPage2Private::setInputEnabled(bool enable)
{
    // Only the inputs are locked (the slide shows and the fields): their
    // labels stay enabled and readable.
    for (QAbstractSpinBox *field : findChildren<QAbstractSpinBox *>())
        field->setEnabled(enable);
    for (SlideShowWidget *slides : findChildren<SlideShowWidget *>())
        slides->setEnabled(enable);
}

void ScreenHFLeakageTestSettingsPage2Private::setInputWidgetsVisible(bool visible)
{
    m_inputWidgetsVisible = visible;
    ui.leakageLimitLabel->setVisible(visible);
    ui.leakageLimitSpin->setVisible(visible);
    setLoadWidgetsVisible();
}

void ScreenHFLeakageTestSettingsPage2Private::setTestCode(HFLeakageTestDetails::TestCode code)
{
    ui.slideShowDiagrams->setPixmaps({ catalogue()->testCodeToDiagram(code) }, 0);
    ui.slideShowDiagrams->update();
}

void ScreenHFLeakageTestSettingsPage2Private::setLoad(int load)
{
    ui.loadSpin->setValue(load);
}

void ScreenHFLeakageTestSettingsPage2Private::setLimit(int limit)
{
    ui.leakageLimitSpin->setValue(limit);
}

int ScreenHFLeakageTestSettingsPage2Private::currentLoad() const
{
    // The cast keeps the low 16 bits: 0 to 65535 pass unchanged, while 65536 would read as 0.
    return int(quint16(ui.loadSpin->value()));
}

int ScreenHFLeakageTestSettingsPage2Private::currentLimit() const
{
    return int(quint16(ui.leakageLimitSpin->value()));
}

void ScreenHFLeakageTestSettingsPage2Private::currentIndexChanged(int index)
{
    qCDebug(lcScreens) << "currentIndexChanged : " << index;
    testCode = index + FirstCircuit;
    setLoadWidgetsVisible();
}

bool ScreenHFLeakageTestSettingsPage2Private::eventFilter(QObject *watched, QEvent *event)
{
    auto *show = qobject_cast<SlideShowWidget *>(watched);
    if (event->type() != QEvent::Wheel || !show)
        return QFrame::eventFilter(watched, event);
    // Both slide shows step together, so neither may handle a turn itself.
    const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
    // In edit mode one wheel event moves one circuit whatever its size: deltas of 120 and 240 both
    // call next() once. In the other modes the turn moves the focus instead.
    if (show->getWheelMode() == WheelTabable::EditMode) {
        if (delta > 0)
            next();
        else
            prev();
    } else if (delta > 0) {
        focusNextChild();
    } else {
        focusPreviousChild();
    }
    return true;
}
