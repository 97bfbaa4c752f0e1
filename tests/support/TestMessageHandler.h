#pragma once

#include <QtGlobal>

class QMessageLogContext;
class QString;

// Fails the running test function on a warning or critical message the test
// did not declare with QTest::ignoreMessage, so a fault the program reports on
// its log cannot pass unnoticed. QtTest's own handler, which keeps the list of
// declared messages and does not pass messages on, sees every message first.
//
// Every test program gets it through vxd_add_test, which links this object and
// routes the program's QTest::qExec through it: QtTest installs its handler in
// QTest::qInit, so this one has to go on top after that and before the first
// test function runs.
class TestMessageHandler
{
public:
    // Installs the handler over the one in place (QtTest's).
    static void install();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static void failCurrentTest(const QByteArray &failure, const QByteArray &file, int line);

    static QtMessageHandler ms_previous;
};
