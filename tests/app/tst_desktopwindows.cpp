#include "AbortFailChoice.h"
#include "Canvas.h"
#include "ProgramFixture.h"
#include "ScreenAbortFailMenu.h"
#include "ScreenStartup.h"
#include "ScreenTestSupport.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

namespace {

// A window manager's close request (a close key, the window list) to a
// widget's window, as the window system delivers it.
void closeRequest(QWidget *widget)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(widget->windowHandle(), &close);
}

} // namespace

// The program on a desktop, where a window manager arranges its windows: the
// screens that are windows of their own stay above the canvas, and a close
// request to the canvas or the black backdrop ends the program in order.
class tst_DesktopWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parentlessScreenIsAFramelessDialogOfTheCanvas();
    void closeRequestToTheDisplayEndsTheProgram_data();
    void closeRequestToTheDisplayEndsTheProgram();

private:
    ProgramFixture m_program;
};

void tst_DesktopWindows::initTestCase()
{
    QVERIFY(m_program.bringUp());
    auto *first = qobject_cast<ScreenStartup *>(m_program.shell()->firstScreen());
    QVERIFY(first);
    QTRY_VERIFY(!first->isListening());
}

void tst_DesktopWindows::parentlessScreenIsAFramelessDialogOfTheCanvas()
{
    Canvas *canvas = m_program.shell()->canvas();
    ScreenAbortFailMenu menu;
    const QString title = menu.windowTitle();
    ScreenDriver driver;
    driver.waitForTop(&menu)
        .check([&] {
            // Only a transient window type carries the hint that keeps it
            // above the canvas under a window manager.
            QCOMPARE(menu.windowType(), Qt::Dialog);
            QVERIFY(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(menu.windowHandle());
            QCOMPARE(menu.windowHandle()->transientParent(), canvas->windowHandle());
            QCOMPARE(menu.geometry(), canvas->geometry());
            QCOMPARE(menu.windowTitle(), title);
        })
        .softKey(ScreenBase::F3);
    QCOMPARE(driver.exec(menu), int(AbortFailChoice::AbortTestSequence));
}

void tst_DesktopWindows::closeRequestToTheDisplayEndsTheProgram_data()
{
    QTest::addColumn<bool>("backdrop");
    QTest::newRow("the canvas") << false;
    QTest::newRow("the backdrop") << true;
}

void tst_DesktopWindows::closeRequestToTheDisplayEndsTheProgram()
{
    QFETCH(bool, backdrop);
    ProgramShell *shell = m_program.shell();
    QWidget *closed = backdrop ? shell->backdrop() : static_cast<QWidget *>(shell->canvas());

    // As the program runs it: a screen on the canvas under a window of its
    // own, each in its loop, inside the application's loop.
    ScreenTest::RecordingScreen onCanvas;
    ScreenTest::RecordingScreen window(nullptr);
    int onCanvasCode = 1000;
    int windowCode = 1000;
    bool windowKept = false;
    QTimer::singleShot(0, &onCanvas, [&] {
        QTimer::singleShot(0, &window, [&] {
            QTimer::singleShot(0, &window, [&] {
                if (!QTest::qWaitForWindowExposed(&window))
                    return;
                // A close request to the screen on top stays unanswered.
                closeRequest(&window);
                windowKept = window.isVisible() && Canvas::instance()->screens().last() == &window;
                closeRequest(closed);
            });
            windowCode = window.exec();
        });
        onCanvasCode = onCanvas.exec();
    });
    // Ends every loop if the request does not, so that the test cannot hang.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);
    const int code = QCoreApplication::exec();
    watchdog.stop();

    QVERIFY(windowKept);
    // The application's loop returns as an orderly end; the screens that
    // ran end without a choice, so nothing goes on after them.
    QCOMPARE(code, 0);
    QCOMPARE(windowCode, -1);
    QCOMPARE(onCanvasCode, -1);
    // Nothing was closed: the program is taken down from main().
    QVERIFY(shell->canvas()->isVisible());
    QVERIFY(shell->backdrop()->isVisible());
    QCOMPARE(Canvas::instance()->screens(), QList<ScreenBase *>({ shell->firstScreen() }));
}

QTEST_MAIN(tst_DesktopWindows)
#include "tst_desktopwindows.moc"
