#include "TestMessageHandler.h"

#include <QCoreApplication>
#include <QMessageLogContext>
#include <QString>
#include <QTest>
#include <QThread>
#include <QtTest/private/qtestlog_p.h>

QtMessageHandler TestMessageHandler::ms_previous = nullptr;

namespace {

// What the offscreen platform plugin, which the tests run on, says about
// itself: it cannot do what the instrument's window system does. Not a fault
// of the program.
bool isTestPlatformNotice(const QString &message)
{
    return message == QLatin1String("This plugin does not support propagateSizeHints()");
}

} // namespace

void TestMessageHandler::install()
{
    ms_previous = qInstallMessageHandler(&TestMessageHandler::handle);
}

void TestMessageHandler::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // QtTest takes a declared message off its list and swallows it; a shorter
    // list afterwards is the only sign it gives that the message was expected.
    const int declaredBefore = QTestLog::unhandledIgnoreMessages();
    if (ms_previous)
        ms_previous(type, context, message);
    else
        qt_message_output(type, context, message);

    // A fatal message has already failed the test in QtTest's handler, which
    // also closed the log before the program aborts.
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return;
    if (QTestLog::unhandledIgnoreMessages() < declaredBefore || isTestPlatformNotice(message))
        return;

    const QByteArray failure
        = QByteArray(type == QtWarningMsg ? "Unexpected warning: " : "Unexpected critical: ") + message.toLocal8Bit();
    const QByteArray file = context.file ? QByteArray(context.file) : QByteArray();
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        failCurrentTest(failure, file, context.line);
        return;
    }
    // QtTest's results may only be touched from the thread that runs the test.
    QMetaObject::invokeMethod(
        app, [failure, file, line = context.line] { failCurrentTest(failure, file, line); }, Qt::QueuedConnection);
}

void TestMessageHandler::failCurrentTest(const QByteArray &failure, const QByteArray &file, int line)
{
    // One failure per test function is enough: QtTest prints every message.
    if (QTest::currentTestFailed())
        return;
    QTest::qFail(failure.constData(), file.isEmpty() ? "unknown" : file.constData(), line);
}

// vxd_add_test links every test program with --wrap for QTest::qExec(QObject *,
// int, char **), so the call in QTEST_MAIN lands here. The body is QtTest's
// own qExec with the handler installed between set-up and the run.
extern "C" int __wrap__ZN5QTest5qExecEP7QObjectiPPc(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    TestMessageHandler::install();
    const int result = QTest::qRun();
    QTest::qCleanup();
    return result;
}
