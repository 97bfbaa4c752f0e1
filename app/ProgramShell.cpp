#include "ProgramShell.h"

#include "AppLog.h"
#include "Backend.h"
#include "Canvas.h"
#include "LogText.h"
#include "MouseWheelRouter.h"
#include "Platform.h"
#include "RotaryEncoderReader.h"
#include "ScreenMeasurementCal.h"
#include "ScreenShotServer.h"
#include "ScreenStartup.h"
#include "Settings.h"
#include "SettingsLeftovers.h"
#include "WindowManagerClose.h"

#include <QApplication>
#include <QCursor>
#include <QPalette>
#include <QWidget>

namespace {

// Where the canvas sits on the display.
const QRect canvasGeometry(3, 31, 281, 208);

// The black area behind the canvas: the display from its corner to the
// canvas and as far beyond it as the canvas is from the left edge.
QRect backdropGeometry()
{
    const int margin = canvasGeometry.left();
    return QRect(0, 0, canvasGeometry.right() + 1 + margin, canvasGeometry.bottom() + 1 + margin);
}

} // namespace

const QString ProgramShell::MeasurementCalOption = QStringLiteral("--measurement-cal");
const QString ProgramShell::ScreenshotServerOption = QStringLiteral("--screenshot-server");

ProgramShell::ProgramShell() = default;

ProgramShell::~ProgramShell()
{
    m_screenshotServers.clear();
    m_windowManagerClose.reset();
    m_firstScreen.reset();
    m_wheelRouter.reset();
    m_encoder.reset();
    m_canvas.reset();
    m_backdrop.reset();
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

ProgramShell::Options ProgramShell::scanArguments(const QStringList &arguments)
{
    Options options;
    // The program name is never examined.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        qCDebug(lcApp, "%d: %s", i, qUtf8Printable(LogText::printable(argument)));
        if (argument == MeasurementCalOption)
            options.measurementCal = true;
        else if (argument == ScreenshotServerOption)
            ++options.screenshotServers;
        else
            qCDebug(lcApp, "unknown command line argument: %s", qUtf8Printable(LogText::printable(argument)));
    }
    return options;
}

void ProgramShell::bringUp(const QStringList &arguments)
{
    if (m_canvas) {
        qCWarning(lcApp) << "ProgramShell: the program is already up";
        return;
    }

    // A file-size limit is a refused write, reported and cleaned up by the
    // writer that met it, never the end of the program.
    Platform::ignoreFileSizeSignal();
    // Every part of the program opens the settings store with a default
    // QSettings, which this names and places.
    Settings::install();
    // The unit is switched off at any moment, a settings save included: what
    // such a save left must not hold up the first save of this run.
    SettingsLeftovers::remove(Settings::filePath());

    // The services exist before any widget: screens reach them from their
    // constructors.
    Backend::instance();

    // There is no window server to hide the cursor and paint the display
    // black: the program blanks the cursor over its own windows and shows a
    // black backdrop that never takes the focus, so the canvas stays the
    // active window and the soft keys' shortcuts reach it.
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    m_backdrop = std::make_unique<QWidget>(
        nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnBottomHint);
    m_backdrop->setObjectName(QStringLiteral("Backdrop"));
    m_backdrop->setAttribute(Qt::WA_ShowWithoutActivating);
    m_backdrop->setFocusPolicy(Qt::NoFocus);
    QPalette black = m_backdrop->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_backdrop->setPalette(black);
    m_backdrop->setAutoFillBackground(true);
    m_backdrop->setGeometry(backdropGeometry());
    m_backdrop->show();

    const bool desktop = !Platform::rootDirectory().isEmpty();
    m_canvas = std::make_unique<Canvas>(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    m_canvas->setWindowManaged(desktop);
    m_canvas->setGeometry(canvasGeometry);
    m_canvas->show();
    m_canvas->activateWindow();

    m_encoder = std::make_unique<RotaryEncoderReader>();
    // A desktop has a mouse wheel, which Qt would give to the widget under
    // the hidden pointer: there it turns the encoder instead. The instrument
    // has no wheel and keeps only the encoder's path.
    if (desktop)
        m_wheelRouter = std::make_unique<MouseWheelRouter>();

    // The instrument has no window manager; on a desktop the program's
    // windows are the only way to end it other than a signal.
    if (desktop) {
        m_windowManagerClose = std::make_unique<WindowManagerClose>();
        m_windowManagerClose->watch(m_canvas.get());
        m_windowManagerClose->watch(m_backdrop.get());
    }

    m_options = scanArguments(arguments);
    // Each server listens and streams on its own from here; a second one
    // finds the port taken and never gets a client.
    for (int i = 0; i < m_options.screenshotServers; ++i) {
        m_screenshotServers.push_back(std::make_unique<ScreenShotServer>());
        if (desktop)
            m_screenshotServers.back()->setDisplay(m_backdrop.get());
    }

    // The first screen is only pushed: it stays at the bottom of the stack,
    // and every screen it opens runs above it.
    m_firstScreen.reset(createFirstScreen(m_options, Canvas::instance()));
    m_canvas->addScreen(m_firstScreen.get());
    qCDebug(lcApp).noquote()
        << QStringLiteral("first screen: %1").arg(QLatin1String(m_firstScreen->metaObject()->className()));
}

ScreenBase *ProgramShell::createFirstScreen(const Options &options, QWidget *parent)
{
    // In calibration mode the measurement microcontroller belongs to the PC:
    // the start-up screen, and with it the handshake, must not run.
    if (options.measurementCal)
        return new ScreenMeasurementCal(parent);
    return new ScreenStartup(parent);
}
