#pragma once

#include "ScreenDriver.h"
#include "TestResultManager.h"
#include "TestRoot.h"
#include "TestSequenceManager.h"
#include "ZkVqrTestResultElement.h"

#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

// Result elements as the data review hands them to a view: saved in a result
// file through the result store and opened again, so a view gets what the
// file keeps (a signed reading's sign from the status byte, texts cut to
// their stored length), not what a test wrote into memory. Needs no registry:
// the stores are the fixture's own, under a root of their own.
class StoredResults
{
public:
    void start()
    {
        m_root = std::make_unique<TestRoot>();
        m_sequences = std::make_unique<TestSequenceManager>();
        m_store = std::make_unique<TestResultManager>(nullptr, m_sequences.get());
    }

    // Saves the element as the one result of a new result file and opens the
    // file again; *readBack is the element read from it.
    void storeAndReadBack(Zk::VqrTestResultElement *element, Zk::VqrTestResultElement **readBack)
    {
        *readBack = nullptr;
        m_store->deleteAllTestResults();
        m_store->setCurrentTestResult(element);
        m_store->storeCurrentTestResult();
        // A new asset each time: results saved within one second would
        // otherwise share a name.
        m_store->setAssetId(QStringLiteral("VIEW-%1").arg(++m_saved));
        m_store->setCurrentOverallStatus(Zk::StatusPass);
        m_store->setApplianceData();
        QVERIFY(m_store->saveCurrentApplianceResult());
        const QString name = m_store->currentApplianceResultFileName();
        m_store->deleteAllTestResults();
        QVERIFY(m_store->openApplianceResult(name));
        QCOMPARE(m_store->currentTestResults().size(), 1);
        *readBack = m_store->getTestResultPtr(0);
        QVERIFY(*readBack != element);
        QCOMPARE(int((*readBack)->id), int(element->id));
    }

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<TestSequenceManager> m_sequences;
    std::unique_ptr<TestResultManager> m_store;
    int m_saved = 0;
};

// Runs a filled view as the data review does; check runs while it is shown.
// Every key but F1 must leave it open; F1 must end it with 1.
inline void runResultView(ScreenBase &view, const std::function<void(const ScreenBase *)> &check)
{
    ScreenDriver driver;
    driver.waitForTop(&view).check([&] { check(&view); });
    for (ScreenBase::SoftKey key :
         { ScreenBase::F2, ScreenBase::F3, ScreenBase::F4, ScreenBase::F6, ScreenBase::F7, ScreenBase::RotKey })
        driver.softKey(key).check([&] { QVERIFY(view.isRunning()); });
    driver.softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(view), 1);
}

// What the verdict line of a shown view says: "Pass" or "Fail" with its colour
// and image, or "" with no image when it is blank.
struct Verdict
{
    QString text;
    QString colour;
    QString image;

    static Verdict of(const QWidget *view)
    {
        const auto *status = view->findChild<const QLabel *>(QStringLiteral("status_label"));
        const auto *image = view->findChild<const QLabel *>(QStringLiteral("tick_cross_label"));
        if (!status || !image)
            return { QStringLiteral("(no verdict line)"), QString(), QString() };
        Verdict v;
        if (status->isVisible()) {
            v.text = status->text();
            // Only the colour: a view may size the verdict's text too.
            const QRegularExpression colour(QStringLiteral("color:[^;]*;"));
            v.colour = colour.match(status->styleSheet()).captured();
        }
        // The image label keeps its place: only its image comes and goes.
        if (image->isVisible())
            v.image = image->styleSheet();
        return v;
    }

    static Verdict pass() { return { "Pass", "color: rgb(0, 170, 0);", "image: url(:/tick.png);" }; }
    static Verdict fail() { return { "Fail", "color: rgb(255, 0, 0);", "image: url(:/cross.png);" }; }
    static Verdict blank() { return {}; }

    bool operator==(const Verdict &o) const { return text == o.text && colour == o.colour && image == o.image; }
};

namespace QTest {
template<>
inline char *toString(const Verdict &v)
{
    return qstrdup(qPrintable(QStringLiteral("\"%1\" [%2] [%3]").arg(v.text, v.colour, v.image)));
}
} // namespace QTest

Q_DECLARE_METATYPE(Verdict)
