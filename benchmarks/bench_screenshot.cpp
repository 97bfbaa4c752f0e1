// The cost of one screenshot frame: the display as the operator sees it (the
// canvas with a screen and a message panel slid up over it) is grabbed,
// composed and encoded as PNG many times; the median is printed as a ratio to
// the 200 ms frame period, the share of the GUI thread a watching PC takes.
// Target: ratio <= 0.1.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
//
// Usage: bench_screenshot [frames]

#include "Canvas.h"
#include "ScreenBase.h"
#include "ScreenShotServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int frames = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200;
    const double target = 0.1;

    Canvas canvas(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    canvas.setGeometry(3, 31, 281, 208);
    canvas.show();
    ScreenBase screen(&canvas);
    screen.setTitle(QStringLiteral("Screenshot"));
    screen.setSoftKeyText(ScreenBase::F4, QStringLiteral("NEXT"));
    canvas.addScreen(&screen);
    screen.showGreenRedMessage(QStringLiteral("Failed to get version numbers"), QString(), QStringLiteral("OK"), 1,
                               true);
    // Let the panel finish sliding up.
    QTest::qWait(500);

    std::vector<double> ms;
    ms.reserve(size_t(frames));
    qint64 bytes = 0;
    for (int i = 0; i < frames; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QByteArray frame = ScreenShotServer::encodeFrame(ScreenShotServer::grabDisplay());
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        bytes = frame.size();
        QCoreApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double ratio = median / ScreenShotServer::FramePeriodMs;
    QTextStream out(stdout);
    out << "frames: " << frames << ", frame size: " << bytes << " bytes\n"
        << "grab, compose and encode: median " << QString::number(median, 'f', 2) << " ms, fastest "
        << QString::number(ms.front(), 'f', 2) << " ms, slowest " << QString::number(ms.back(), 'f', 2) << " ms\n"
        << "ratio to the " << ScreenShotServer::FramePeriodMs << " ms frame period: " << QString::number(ratio, 'f', 3)
        << " (target <= " << target << ")\n";
    return ratio <= target ? 0 : 1;
}
