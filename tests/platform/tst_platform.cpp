#include "Platform.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_Platform : public QObject
{
    Q_OBJECT
private slots:
    void resolvesPathsUnderTheRoot_data();
    void resolvesPathsUnderTheRoot();
    void executeFindsProgramsThroughPathAndReportsStatus();
};

void tst_Platform::resolvesPathsUnderTheRoot_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no root: device path as written") << QByteArray() << "/dev/ttyAPP1" << "/dev/ttyAPP1";
    QTest::newRow("root of / is no root") << QByteArray("/") << "/mnt/data" << "/mnt/data";
    QTest::newRow("device path") << QByteArray("/tmp/r") << "/dev/ttyAPP1" << "/tmp/r/dev/ttyAPP1";
    QTest::newRow("trailing slash on the root") << QByteArray("/tmp/r/") << "/sys/class/gpio/export"
                                                << "/tmp/r/sys/class/gpio/export";
    QTest::newRow("relative path unchanged") << QByteArray("/tmp/r") << "Translations" << "Translations";
    QTest::newRow("already under the root") << QByteArray("/tmp/r") << "/tmp/r/mnt/data" << "/tmp/r/mnt/data";
    QTest::newRow("long path not cut") << QByteArray("/tmp/r") << QString("/mnt/") + QString(600, 'x')
                                       << QString("/tmp/r/mnt/") + QString(600, 'x');
}

void tst_Platform::resolvesPathsUnderTheRoot()
{
    QFETCH(QByteArray, root);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    if (root.isNull())
        qunsetenv(Platform::RootVariable);
    else
        qputenv(Platform::RootVariable, root);
    QCOMPARE(Platform::path(input), expected);
}

void tst_Platform::executeFindsProgramsThroughPathAndReportsStatus()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile script(bin.filePath("vxd-standin-probe"));
    QVERIFY2(script.open(QIODevice::WriteOnly), qPrintable(script.errorString()));
    script.write("#!/bin/sh\nexit \"$1\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);

    QCOMPARE(Platform::execute("vxd-standin-probe 0"), 0);
    QCOMPARE(Platform::execute("vxd-standin-probe   3"), 3);
    QCOMPARE(Platform::system("vxd-standin-probe 4"), 4);
    QCOMPARE(Platform::execute("vxd-no-such-program-here"), -2);
    QCOMPARE(Platform::execute(""), -2);
    qputenv("PATH", oldPath);
}

QTEST_GUILESS_MAIN(tst_Platform)
#include "tst_platform.moc"
