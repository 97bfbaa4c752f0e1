#include "Shot.h"

#include "Canvas.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QtTest>

namespace {

// How often the shot ends the screens it opened, once the picture is taken.
constexpr int CloseTickMs = 5;

// Nothing was drawn when every pixel has the same colour.
bool uniform(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

Shot::Shot(ScreenRig &rig, const QString &file)
    : m_rig(rig)
    , m_file(file)
{
}

Shot::~Shot() = default;

bool Shot::settled()
{
    ScreenBase *top = ScreenDriver::topScreen();
    if (!top || !top->isVisible())
        return false;
    // The message panel slides with an animation of its own.
    for (const QAbstractAnimation *animation : top->findChildren<QAbstractAnimation *>())
        if (animation->state() == QAbstractAnimation::Running)
            return false;
    return true;
}

QString Shot::messageText()
{
    const ScreenBase *top = ScreenDriver::topScreen();
    const QWidget *panel = top ? top->findChild<QWidget *>(QStringLiteral("MessageWidget")) : nullptr;
    if (!panel || !panel->isVisible() || panel->geometry().bottom() != top->height() - 1)
        return QString();
    const QLabel *label = panel->findChild<QLabel *>(QStringLiteral("messageLabel"));
    return label ? label->text() : QString();
}

void Shot::appendTake()
{
    // Twice: the second wait gives the event loop one more turn, so layouts
    // and style changes posted by the last step are through.
    m_driver.waitFor(QStringLiteral("the screen on top shown and settled"), &Shot::settled)
        .waitFor(QStringLiteral("the screen on top still settled"), &Shot::settled)
        .check([this] { take(); })
        .check([this] { startClosing(); });
}

void Shot::exec(ScreenBase &screen)
{
    m_depth = Canvas::instance()->screens().size();
    appendTake();
    m_driver.exec(screen);
    m_closing = false;
}

void Shot::run(const std::function<void()> &body)
{
    m_depth = Canvas::instance()->screens().size();
    appendTake();
    m_driver.run(body);
    m_closing = false;
}

void Shot::show(ScreenBase &screen, const QString &what, const std::function<bool()> &ready)
{
    Canvas *canvas = Canvas::instance();
    canvas->addScreen(&screen);
    struct Remove
    {
        Canvas *canvas;
        ScreenBase *screen;
        ~Remove() { canvas->removeScreen(screen); }
    } remove { canvas, &screen };
    QTRY_VERIFY2_WITH_TIMEOUT(ready(), qPrintable(QStringLiteral("waiting for ") + what),
                              ScreenDriver::DefaultWatchdogMs);
    QTRY_VERIFY2_WITH_TIMEOUT(settled(), "the screen did not settle", ScreenDriver::DefaultWatchdogMs);
    QTest::qWait(1);
    QVERIFY2(settled(), "the screen did not settle");
    take();
}

void Shot::take()
{
    // A screen without a parent is a window of its own; any other is shown
    // on the canvas.
    ScreenBase *top = ScreenDriver::topScreen();
    QWidget *shown = top && top->isWindow() ? static_cast<QWidget *>(top) : Canvas::instance();
    const QImage image = shown->grab().toImage();
    QVERIFY2(!image.isNull(), "empty picture: nothing was grabbed");
    QCOMPARE(image.size(), QSize(281, 208));
    QVERIFY2(!uniform(image), "empty picture: a single colour");
    QVERIFY2(image.save(m_file, "PNG"), qPrintable(QStringLiteral("cannot write ") + m_file));
    m_taken = true;
}

void Shot::startClosing()
{
    m_closing = true;
    closeTick();
}

void Shot::closeTick()
{
    if (!m_closing)
        return;
    // Every screen the shot opened ends, top first, and any that a handler
    // opens while they end, until the shot's own screen has returned.
    const QList<ScreenBase *> screens = Canvas::instance()->screens();
    for (int i = screens.size() - 1; i >= m_depth; --i)
        screens.at(i)->done(ScreenDriver::Aborted);
    QTimer::singleShot(CloseTickMs, &m_context, [this] { closeTick(); });
}
