#include "ScreenViewDataTestResults.h"

#include "Backend.h"
#include "Canvas.h"
#include "ScreenExitCode.h"
#include "ScreenViewDataContPowerTestResult.h"
#include "ScreenViewDataGraphPowerTestResult.h"
#include "ScreenViewDataHFLeakageTestResult.h"
#include "ScreenViewDataRemTestResult.h"
#include "ScreenViewDataUserTest.h"
#include "ScreensLog.h"
#include "TestResultManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestElementDetails.h"
#include "ZkVqrTestResultElements.h"

#include <QEvent>

namespace {

constexpr int PassStatus = 1;
constexpr int FailStatus = 2;
constexpr int SkippedStatus = 3;

bool isGraphTest(quint8 id)
{
    return id == VqrIdGraphPowerTest || id == VqrIdGraphPowerTestP2P || id == VqrIdGraphCurrentTestP2P;
}

// The view of one stored element, filled; the element stays the store's.
template<class View, class Element>
void runView(const Zk::VqrTestResultElement *element)
{
    View view(Canvas::instance());
    view.setResults(dynamic_cast<const Element *>(element));
    view.exec();
}

// The graph view of a test's points: the elements from first on, count of
// them (at least one, never past the list's end), each of the point class.
template<class Point>
void runGraphView(const TestResultManager *results, int first, int count, TestSequenceManager::UNIT_OF_LIMITS unit)
{
    QVector<Point *> points;
    for (int index = first; index < first + count; ++index) {
        if (auto *point = dynamic_cast<Point *>(results->getTestResultPtr(index)))
            points.append(point);
    }
    ScreenViewDataGraphPowerTestResult view(unit, Canvas::instance());
    view.setResults(points);
    view.exec();
}

} // namespace

ScreenViewDataTestResults::ScreenViewDataTestResults(QWidget *parent)
    : ScreenMenu(parent)
{
    setItemSize(QSize(200, 18), 0);
    setBackSoftKey();
    setSoftKeyText(F3, QString());
    setSoftKeyText(F4, QString());
    setMessageVisible(true);
    retranslate();
}

ScreenViewDataTestResults::~ScreenViewDataTestResults() = default;

void ScreenViewDataTestResults::retranslate()
{
    setTitle(tr("Test Results"));
    setSoftKeyText(F2, tr("VIEW"));
    setMessageText(m_nameSet ? tr("Sequence Name:   %1").arg(m_name) : tr("Sequence Name: "));
}

bool ScreenViewDataTestResults::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        const int line = currentIndex();
        updateResultList();
        setCurrentIndex(line);
    }
    return ScreenMenu::event(event);
}

void ScreenViewDataTestResults::setName(const QString &name)
{
    m_name = name;
    m_nameSet = true;
    setMessageText(tr("Sequence Name:   %1").arg(name));
}

QString ScreenViewDataTestResults::getName() const
{
    return m_name;
}

void ScreenViewDataTestResults::updateResultList()
{
    TestResultManager *results = Backend::instance()->testResultManager();
    results->getCurrentTestResultNames(m_testNames);
    m_resultIndexes.clear();
    m_elementCounts.clear();
    m_lines.clear();

    // The walk pairs each line with its own element: an element of another
    // instrument without a details entry adds no line but is stepped over,
    // so the lines after it still open their own elements.
    const Zk::VqrTestElementDetails *details = Zk::VqrTestElementDetails::getInstance();
    const int size = results->currentTestResults().size();
    QStringList verdicts;
    int index = 0;
    while (index < size) {
        const Zk::VqrTestResultElement *element = results->getTestResultPtr(index);
        const Zk::VqrTestElementDetails::Details *entry = element ? details->getDetails(element->id) : nullptr;
        if (!entry) {
            ++index;
            continue;
        }
        const int status = element->getStatus();
        QString word = status == SkippedStatus ? tr("Skipped") : status == PassStatus ? tr("Pass") : tr("Fail");
        int count = 1;
        if (isGraphTest(element->id)) {
            // A count of 0 or one past the end comes only from a damaged or
            // foreign file: the test still makes one line, within the list.
            count = qBound(1, TestResultManager::graphPointCount(element), size - index);
            for (int point = index; point < index + count; ++point) {
                const Zk::VqrTestResultElement *p = results->getTestResultPtr(point);
                if (p && p->getStatus() == FailStatus) {
                    word = tr("Fail");
                    break;
                }
            }
        }
        m_resultIndexes.append(index);
        m_elementCounts.append(count);
        const QString verdict = QStringLiteral(" - %1").arg(word);
        m_lines.append(QStringLiteral("%1. %2%3").arg(m_lines.size() + 1).arg(entry->name, verdict));
        verdicts.append(verdict);
        index += count;
    }
    // The verdict is what the list is read for: a long test name gives way.
    setMenuItems(m_lines, verdicts);
}

void ScreenViewDataTestResults::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        done(ScreenExitCode::Closed);
        break;
    case F2:
    case F6:
    case RotKey:
        openView(currentIndex());
        break;
    default:
        break;
    }
    ScreenMenu::softKeyPressed(key);
}

void ScreenViewDataTestResults::openView(int line)
{
    if (line < 0 || line >= m_resultIndexes.size())
        return;
    TestResultManager *results = Backend::instance()->testResultManager();
    const int first = m_resultIndexes.at(line);
    const int count = m_elementCounts.at(line);
    const Zk::VqrTestResultElement *element = results->getTestResultPtr(first);
    // A skipped test has no values to show.
    if (!element || element->getStatus() == SkippedStatus)
        return;

    switch (element->id) {
    case VqrIdRemTest:
        runView<ScreenViewDataRemTestResult, Zk::VqrTestResultElementESAREMTest>(element);
        break;
    case VqrIdHfLeakageTest:
        runView<ScreenViewDataHFLeakageTestResult, Zk::VqrTestResultElementHfTest>(element);
        break;
    case VqrIdUserTest:
        runView<ScreenViewDataUserTest, Zk::VqrTestResultElementUserTest>(element);
        break;
    case VqrIdGraphPowerTest:
        runGraphView<Zk::VqrTestResultElementGraphPowerTest>(results, first, count, TestSequenceManager::LIMITS_WATTS);
        break;
    case VqrIdGraphPowerTestP2P:
        runGraphView<Zk::VqrTestResultElementGraphPowerTestP2P>(results, first, count,
                                                                TestSequenceManager::LIMITS_WATTS);
        break;
    case VqrIdGraphCurrentTestP2P:
        runGraphView<Zk::VqrTestResultElementGraphCurrentTestP2P>(results, first, count,
                                                                  TestSequenceManager::LIMITS_MILLIAMPS);
        break;
    case VqrIdContPowerTest:
    case VqrIdExtPowerTest:
    case VqrIdContPowerTestP2P:
    case VqrIdExtPowerTestP2P:
    case VqrIdContCurrentTestP2P:
    case VqrIdExtCurrentTestP2P: {
        // The view picks its presentation by the element's class.
        ScreenViewDataContPowerTestResult view(Canvas::instance());
        view.setResults(element);
        view.exec();
        break;
    }
    default:
        qCDebug(lcScreens) << "no stored-result view for element" << element->id;
        break;
    }
}
