// The desktop's mouse wheel as the rotary encoder: notches delivered by the
// window system to whatever widget is under the pointer turn the focused
// widget one step each, and Qt's own scrolling of the widget under the
// pointer never happens on top.
#include "MouseWheelRouter.h"
#include "ScreenMenu.h"
#include "ScreenTestSupport.h"
#include "WheelInput.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using ScreenTest::Stage;

namespace {

QStringList rows(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("Row %1").arg(i + 1);
    return items;
}

// A menu on top of the canvas with its list focused, as a running menu has it.
struct ShownMenu
{
    explicit ShownMenu(int count)
    {
        menu.setMenuItems(rows(count));
        menu.mapItemIndexToSoftKey(0, QStringLiteral("Open"), ScreenBase::F2);
        menu.softKey(ScreenBase::F3)->setEnabled(false);
        Canvas::instance()->addScreen(&menu);
        list()->setFocus();
    }

    QListWidget *list() const { return menu.findChild<QListWidget *>(QStringLiteral("listWidget")); }

    // The highlighted row lies wholly inside the list's visible area.
    bool highlightVisible() const
    {
        const QListWidgetItem *item = list()->item(menu.currentIndex());
        return item && list()->viewport()->rect().contains(list()->visualItemRect(item));
    }

    ScreenMenu menu { Canvas::instance() };
};

} // namespace

class tst_MouseWheelRouter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void notchesAddUpToWholeSteps_data();
    void notchesAddUpToWholeSteps();
    void notchOverALongListMovesTheHighlightByOneAndKeepsItVisible();
    void notchAnywhereOverTheScreenTurnsTheFocusedWidget_data();
    void notchAnywhereOverTheScreenTurnsTheFocusedWidget();
    void notchWhileNoWindowIsActiveTurnsTheWindowsFocus();
    void encoderTurnsPassUntouched();

private:
    Stage m_stage;
    std::unique_ptr<MouseWheelRouter> m_router;
};

void tst_MouseWheelRouter::init()
{
    QVERIFY(m_stage.open());
    m_router = std::make_unique<MouseWheelRouter>();
}

void tst_MouseWheelRouter::cleanup()
{
    m_router.reset();
    m_stage.close();
}

void tst_MouseWheelRouter::notchesAddUpToWholeSteps_data()
{
    QTest::addColumn<QVector<int>>("angleDeltas");
    QTest::addColumn<int>("row");

    // Rows 0 to 9, starting on row 0; a turn down is forward.
    QTest::newRow("one notch down") << QVector<int> { -120 } << 1;
    QTest::newRow("one notch up wraps to the last row") << QVector<int> { 120 } << 9;
    QTest::newRow("three notches down, one at a time") << QVector<int> { -120, -120, -120 } << 3;
    QTest::newRow("eighths of a notch make one step") << QVector<int>(8, -15) << 1;
    QTest::newRow("seven eighths make none") << QVector<int>(7, -15) << 0;
    QTest::newRow("a reversed turn drops the part notch") << QVector<int> { -60, 60, -60, 120 } << 9;
}

void tst_MouseWheelRouter::notchesAddUpToWholeSteps()
{
    QFETCH(QVector<int>, angleDeltas);
    QFETCH(int, row);

    ShownMenu shown(10);
    for (int delta : angleDeltas)
        mouseWheelOver(shown.list()->viewport(), delta);
    QCOMPARE(shown.menu.currentIndex(), row);
}

void tst_MouseWheelRouter::notchOverALongListMovesTheHighlightByOneAndKeepsItVisible()
{
    ShownMenu shown(30);
    QListWidget *list = shown.list();
    QScrollBar *bar = list->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the list must be longer than the screen");

    // Down through the whole list and round to the top, and back up again:
    // each notch one row, the highlight always in view, and the list moved
    // only as far as the highlight needs (not at all while it is in view).
    int expected = 0;
    for (int notch = 1; notch <= 31; ++notch) {
        const int scrolledBefore = bar->value();
        const bool nextInView
            = list->viewport()->rect().contains(list->visualItemRect(list->item((expected + 1) % list->count())));
        mouseWheelOver(list->viewport(), -120);
        expected = (expected + 1) % list->count();
        QCOMPARE(shown.menu.currentIndex(), expected);
        QVERIFY2(shown.highlightVisible(), qPrintable(QStringLiteral("row %1 out of view").arg(expected)));
        if (nextInView)
            QCOMPARE(bar->value(), scrolledBefore);
    }
    for (int notch = 1; notch <= 3; ++notch) {
        mouseWheelOver(list->viewport(), 120);
        expected = (expected + list->count() - 1) % list->count();
        QCOMPARE(shown.menu.currentIndex(), expected);
        QVERIFY(shown.highlightVisible());
    }
}

void tst_MouseWheelRouter::notchAnywhereOverTheScreenTurnsTheFocusedWidget_data()
{
    QTest::addColumn<QString>("under");
    QTest::newRow("title bar") << QStringLiteral("title");
    QTest::newRow("soft key") << QStringLiteral("buttonF2");
    QTest::newRow("disabled soft key") << QStringLiteral("buttonF3");
    QTest::newRow("blank soft key") << QStringLiteral("buttonF4");
    QTest::newRow("message line") << QStringLiteral("messageLabel");
}

void tst_MouseWheelRouter::notchAnywhereOverTheScreenTurnsTheFocusedWidget()
{
    QFETCH(QString, under);

    ShownMenu shown(5);
    shown.menu.setMessageText(QStringLiteral("Choose"));
    shown.menu.setMessageVisible(true);
    auto *widget = shown.menu.findChild<QWidget *>(under);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());

    mouseWheelOver(widget, -120);
    QCOMPARE(shown.menu.currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), shown.list());
    mouseWheelOver(widget, 120);
    QCOMPARE(shown.menu.currentIndex(), 0);
}

void tst_MouseWheelRouter::notchWhileNoWindowIsActiveTurnsTheWindowsFocus()
{
    ShownMenu shown(5);
    // Another application has the keyboard: the program has no focused
    // widget, but its window keeps the one it will give the focus back to.
    QApplication::setActiveWindow(nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), nullptr);
    QCOMPARE(m_stage.canvas->focusWidget(), shown.list());

    mouseWheelOver(shown.menu.titleLabel(), -120);
    QCOMPARE(shown.menu.currentIndex(), 1);
}

void tst_MouseWheelRouter::encoderTurnsPassUntouched()
{
    ShownMenu shown(5);
    // The encoder's own turns (and with them the router's) are sent by the
    // program: the router must not take them a second time.
    QVERIFY(turnEncoder(120));
    QCOMPARE(shown.menu.currentIndex(), 1);
    QVERIFY(turnEncoder(-120));
    QCOMPARE(shown.menu.currentIndex(), 0);
}

QTEST_MAIN(tst_MouseWheelRouter)
#include "tst_mousewheelrouter.moc"
