#include "ScreenDriver.h"

#include "Canvas.h"
#include "RotaryEncoderReader.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// How often the script looks at its conditions, the checks and the watchdog.
constexpr int TickMs = 5;
} // namespace

ScreenDriver::ScreenDriver(int watchdogMs)
    : m_watchdogMs(watchdogMs)
{
}

// Pending ticks belong to the context object and die with it.
ScreenDriver::~ScreenDriver() = default;

ScreenDriver &ScreenDriver::add(Step step)
{
    m_steps.append(std::move(step));
    return *this;
}

ScreenDriver &ScreenDriver::check(std::function<void()> code)
{
    return add({ QStringLiteral("check"), std::move(code), {} });
}

ScreenDriver &ScreenDriver::waitFor(const QString &what, std::function<bool()> condition)
{
    return add({ QStringLiteral("wait for ") + what, {}, std::move(condition) });
}

ScreenDriver &ScreenDriver::waitForTop(const ScreenBase *screen)
{
    return waitFor(QStringLiteral("screen \"%1\" on top").arg(screen->titleLabel()->text()),
                   [screen] { return topScreen() == screen && screen->isVisible(); });
}

ScreenDriver &ScreenDriver::softKey(ScreenBase::SoftKey key)
{
    switch (key) {
    case ScreenBase::F6:
        return this->key(Qt::Key_F6);
    case ScreenBase::F7:
        return this->key(Qt::Key_F7);
    case ScreenBase::RotKey:
        return this->key(Qt::Key_Escape);
    default:
        return this->key(Qt::Key(Qt::Key_F1 + int(key)));
    }
}

ScreenDriver &ScreenDriver::key(Qt::Key key)
{
    switch (key) {
    case Qt::Key_F6:
        return add({ QStringLiteral("green key"), [] { sendKey(Qt::Key_F6); }, {} });
    case Qt::Key_F7:
        return add({ QStringLiteral("red key"), [] { sendKey(Qt::Key_F7); }, {} });
    case Qt::Key_Escape:
        return add({ QStringLiteral("push"), [] { sendKey(Qt::Key_Escape); }, {} });
    case Qt::Key_F1:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
        break;
    default:
        return add({ QStringLiteral("key %1").arg(QKeySequence(key).toString()), [key] { sendKey(key); }, {} });
    }
    // The shortcut clicks the button of the screen on top after a short
    // animation; the step lasts until the click has fired, so a disabled key
    // (which does not go down) ends it at once.
    auto button = std::make_shared<QPointer<QPushButton>>();
    const auto softKey = ScreenBase::SoftKey(key - Qt::Key_F1);
    return add({ QStringLiteral("soft key F%1").arg(int(softKey) + 1),
                 [button, key, softKey] {
                     if (ScreenBase *top = topScreen())
                         *button = top->softKey(softKey);
                     sendKey(key);
                 },
                 [button] { return button->isNull() || !(*button)->isDown(); } });
}

ScreenDriver &ScreenDriver::turn(int delta)
{
    return add({ QStringLiteral("turn %1").arg(delta),
                 [delta] {
                     QWidget *focus = QApplication::focusWidget();
                     QVERIFY2(focus, "no widget has the focus to take the turn");
                     RotaryEncoderReader::sendWheelEvent(focus, delta);
                 },
                 {} });
}

int ScreenDriver::exec(ScreenBase &screen)
{
    int code = Aborted;
    run([&] { code = screen.exec(); });
    return m_aborted ? Aborted : code;
}

void ScreenDriver::run(const std::function<void()> &body)
{
    if (!Canvas::instance()) {
        QTest::qFail("ScreenDriver: screens run on the canvas, and there is none", __FILE__, __LINE__);
        m_steps.clear();
        return;
    }
    m_next = 0;
    m_current = -1;
    m_aborted = false;
    m_active = true;
    m_clock.start();
    scheduleTick();

    body();

    m_active = false;
    if (!m_aborted && !QTest::currentTestFailed() && m_next < m_steps.size()) {
        const QString message = QStringLiteral("ScreenDriver: the screen ended before step %1 (%2) ran")
                                    .arg(m_next + 1)
                                    .arg(m_steps.at(m_next).what);
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
    m_steps.clear();
}

void ScreenDriver::scheduleTick()
{
    // A fresh single shot each time: a tick may run inside the loop of a
    // screen that an earlier tick's key opened, and a repeating timer does
    // not fire again while its own previous timeout is still being handled.
    QTimer::singleShot(TickMs, &m_context, [this] { tick(); });
}

void ScreenDriver::tick()
{
    if (!m_active)
        return;
    scheduleTick();

    // Screens the program opens after an abort are ended as well.
    if (m_aborted || QTest::currentTestFailed()) {
        abortScreens();
        return;
    }
    const bool stepOver = m_current < 0 || !m_steps.at(m_current).until || m_steps.at(m_current).until();
    if (stepOver && m_next < m_steps.size() && !topScreenEnding()) {
        m_current = m_next++;
        // Copied: the script is cleared when the screen ends inside the action.
        const std::function<void()> action = m_steps.at(m_current).action;
        if (action)
            action();
        if (!m_active)
            return;
        if (QTest::currentTestFailed()) {
            abortScreens();
            return;
        }
    }
    if (m_clock.elapsed() > m_watchdogMs) {
        const QString message = QStringLiteral("ScreenDriver: the screens did not end within %1 ms; at %2")
                                    .arg(m_watchdogMs)
                                    .arg(stepName(m_current));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        abortScreens();
    }
}

void ScreenDriver::abortScreens()
{
    m_aborted = true;
    Canvas *canvas = Canvas::instance();
    if (!canvas)
        return;
    const QList<ScreenBase *> screens = canvas->screens();
    for (auto it = screens.crbegin(); it != screens.crend(); ++it)
        (*it)->done(Aborted);
}

QString ScreenDriver::stepName(int index) const
{
    if (index < 0)
        return QStringLiteral("the start, before step 1");
    return QStringLiteral("step %1 of %2 (%3)").arg(index + 1).arg(m_steps.size()).arg(m_steps.at(index).what);
}

bool ScreenDriver::topScreenEnding()
{
    // A screen that has called done() stays on the stack until control
    // returns to its loop, and timers that expired together still fire
    // before that; the next step belongs to whatever comes after the screen.
    // Only the bottom screen sits on the stack without running.
    Canvas *canvas = Canvas::instance();
    const QList<ScreenBase *> screens = canvas ? canvas->screens() : QList<ScreenBase *>();
    return screens.size() > 1 && !screens.last()->isRunning();
}

ScreenBase *ScreenDriver::topScreen()
{
    Canvas *canvas = Canvas::instance();
    if (!canvas || canvas->screens().isEmpty())
        return nullptr;
    return canvas->screens().last();
}

void ScreenDriver::sendKey(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY2(target, "no widget to receive the key: no active window");
    QTest::keyClick(target, key);
}
