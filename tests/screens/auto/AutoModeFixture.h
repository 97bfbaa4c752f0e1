#pragma once

#include "AbortFailChoice.h"
#include "Backend.h"
#include "ComboBox.h"
#include "LineEdit.h"
#include "ScreenAbortFailMenu.h"
#include "ScreenAutoModeAssetId.h"
#include "ScreenAutoModeRunUserTest.h"
#include "ScreenDriver.h"
#include "ScreenMemoryUsage.h"
#include "ScreenRig.h"
#include "TestResultManager.h"
#include "TestScreenExitCode.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestSequenceElements.h"

#include <QApplication>
#include <QStringList>

#include <functional>
#include <memory>

// What the automatic-mode tests share: the stores emptied before each test,
// sequences written through the sequence store, the saved result files read
// back through the result store, and the keys of a run as the operator
// presses them, each waiting until the screen it answered has gone.
namespace AutoMode {

inline TestSequenceManager *sequences()
{
    return Backend::instance()->testSequenceManager();
}

inline TestResultManager *results()
{
    return Backend::instance()->testResultManager();
}

// The data partition this many per cent full, through the memory usage
// screen's figures; a negative value gives the file system's own figures back.
inline void setMemoryUsage(double usedPercent)
{
    if (usedPercent < 0) {
        ScreenMemoryUsage::setUsageQuery({});
        return;
    }
    ScreenMemoryUsage::setUsageQuery([usedPercent](const QString &, double &total, double &free) {
        total = 1000.0;
        free = 1000.0 - usedPercent * 10.0;
        return true;
    });
}

// No stored sequence and no stored result.
inline void emptyStores()
{
    for (const QString &name : sequences()->getTestSequenceList())
        QVERIFY(sequences()->removeTestSequence(name));
    for (const QString &file : results()->getApplianceResultList().keys())
        QVERIFY(results()->removeApplianceResult(file));
}

// Stores a sequence of user test steps with these names.
inline void writeUserSequence(const QString &name, const QStringList &steps)
{
    QVERIFY(sequences()->createNewTestSequence(name));
    QVERIFY(sequences()->openTestSequence(name));
    for (const QString &step : steps) {
        const int last = sequences()->getCurrentTestSequenceSize() - 1;
        sequences()->insertTestElement(VqrIdUserTest, last);
        auto *element = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(sequences()->getTestElementPtr(last + 1));
        QVERIFY(element);
        element->name = step;
    }
    QVERIFY(sequences()->saveCurrentTestSequence());
}

// One line per result element of the current appliance result: "<name>
// pass" or "<name> fail" for a user test, "skipped <id>" for a skipped step,
// "<id> pass" or "<id> fail" for the other tests.
inline QStringList describeCurrentResults()
{
    QStringList lines;
    for (const Zk::VqrTestResultElement *element : results()->currentTestResults()) {
        const int status = element->getStatus();
        if (status == 3) {
            lines << QStringLiteral("skipped %1").arg(element->id);
            continue;
        }
        const QString verdict = status == 1 ? QStringLiteral("pass")
            : status == 2                   ? QStringLiteral("fail")
                                            : QStringLiteral("status %1").arg(status);
        const auto *user = dynamic_cast<const Zk::VqrTestResultElementUserTest *>(element);
        lines << QStringLiteral("%1 %2").arg(user ? QString(user->TestName) : QString::number(element->id), verdict);
    }
    return lines;
}

// The saved result files, in name order.
inline QStringList resultFiles()
{
    return results()->getApplianceResultList().keys();
}

// Waits until a screen of class T is on top and its window takes the keys
// (the abort/fail menu is a window of its own; the screens over it make the
// canvas active again).
template<class T>
void waitForActive(ScreenDriver &driver)
{
    driver.waitForTop<T>().waitFor(QStringLiteral("the top screen's window active"), [] {
        const ScreenBase *top = ScreenDriver::topScreen();
        return top && top->window()->isActiveWindow();
    });
}

// Runs keys on the screen on top and waits until that screen is destroyed.
inline void answerAndWaitUntilGone(ScreenDriver &driver, const std::function<void(ScreenDriver &)> &keys)
{
    auto gone = std::make_shared<bool>(false);
    driver.check([gone] {
        ScreenBase *top = ScreenDriver::topScreen();
        QVERIFY(top);
        QObject::connect(top, &QObject::destroyed, [gone] { *gone = true; });
    });
    keys(driver);
    driver.waitFor(QStringLiteral("the answered screen gone"), [gone] { return *gone; });
}

// A user test step ended with PASS (4), FAIL (3) or the red key (1).
inline void userStep(ScreenDriver &driver, int exitCode)
{
    waitForActive<ScreenAutoModeRunUserTest>(driver);
    const ScreenBase::SoftKey key = exitCode == 4 ? ScreenBase::F2 : exitCode == 3 ? ScreenBase::F4 : ScreenBase::F7;
    answerAndWaitUntilGone(driver, [key](ScreenDriver &d) { d.softKey(key); });
}

// A choice in the abort/fail menu, as the operator makes it.
inline void menuChoice(ScreenDriver &driver, int choice)
{
    waitForActive<ScreenAbortFailMenu>(driver);
    answerAndWaitUntilGone(driver, [choice](ScreenDriver &d) {
        switch (choice) {
        case AbortFailChoice::RestartTest:
            d.softKey(ScreenBase::F1);
            break;
        case AbortFailChoice::RestartTestSequence:
            d.turn(120).softKey(ScreenBase::F4);
            break;
        case AbortFailChoice::NextTest:
            d.softKey(ScreenBase::F2);
            break;
        case AbortFailChoice::EndTestSequence:
            d.turn(120).turn(120).turn(120).softKey(ScreenBase::F4);
            break;
        default:
            d.softKey(ScreenBase::F3);
            break;
        }
    });
}

inline LineEdit *assetField(const ScreenBase &screen)
{
    return screen.findChild<LineEdit *>(QStringLiteral("assetLineEdit"));
}

inline ComboBox *sequenceList(const ScreenBase &screen)
{
    return screen.findChild<ComboBox *>(QStringLiteral("testSequenceCombo"));
}

// The asset screen back on top after a run, taking keys again.
inline void backOnTheAssetScreen(ScreenDriver &driver)
{
    waitForActive<ScreenAutoModeAssetId>(driver);
}

} // namespace AutoMode
