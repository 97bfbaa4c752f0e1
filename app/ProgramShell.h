#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Canvas;
class MouseWheelRouter;
class QWidget;
class RotaryEncoderReader;
class ScreenBase;
class ScreenShotServer;
class WindowManagerClose;

// Brings the program up in its fixed order, after the application object
// exists: makes a write past the file-size limit a refused write
// (Platform::ignoreFileSizeSignal()), names and places the settings store
// (Settings::install()), creates the service registry (before any widget),
// blanks the cursor and paints the display black behind the canvas, shows
// the canvas at 3, 31, 281 x 208, starts reading the rotary encoder, reads
// the command line and pushes the first screen on the canvas without running
// it. The program's
// entry, the tests and the start-up benchmark all come up through here.
//
// On a desktop, where a root is set, a window manager arranges the windows:
// the mouse wheel turns the encoder too, the screens that are windows of
// their own stay above the canvas, a close request to the canvas or the
// backdrop ends the program, and the screenshot servers show the backdrop
// with what is over it (the program's display) rather than the whole screen.
//
// The shell owns what it created; destroying it removes the screenshot
// servers, the close requests' handler, the first screen, the mouse wheel's
// router, the encoder reader, the canvas and the backdrop, in that order.
// The registry is never destroyed.
class ProgramShell
{
public:
    // What the command line asks for.
    struct Options
    {
        // "--measurement-cal": the calibration pass-through is the first
        // screen instead of the start-up screen, so no handshake runs.
        bool measurementCal = false;
        // "--screenshot-server", once per occurrence: each starts a server.
        int screenshotServers = 0;
    };

    static const QString MeasurementCalOption;
    static const QString ScreenshotServerOption;

    // Examines every argument after the program name, first to last: each is
    // written to the debug output as "<index>: <argument>", then compared
    // whole and case-sensitively with the options; anything else is logged
    // as an unknown argument and ignored.
    static Options scanArguments(const QStringList &arguments);

    ProgramShell();
    ~ProgramShell();

    ProgramShell(const ProgramShell &) = delete;
    ProgramShell &operator=(const ProgramShell &) = delete;

    // Runs the bring-up once; arguments as QCoreApplication::arguments().
    void bringUp(const QStringList &arguments);

    Options options() const { return m_options; }
    Canvas *canvas() const { return m_canvas.get(); }
    // The bottom screen of the canvas; null before the bring-up.
    ScreenBase *firstScreen() const { return m_firstScreen.get(); }
    // The black area behind the canvas.
    QWidget *backdrop() const { return m_backdrop.get(); }
    // The mouse wheel as the encoder; null on the instrument.
    MouseWheelRouter *wheelRouter() const { return m_wheelRouter.get(); }
    // One per "--screenshot-server", in the order given.
    int screenshotServerCount() const { return int(m_screenshotServers.size()); }
    ScreenShotServer *screenshotServer(int index) const { return m_screenshotServers.at(std::size_t(index)).get(); }

private:
    static ScreenBase *createFirstScreen(const Options &options, QWidget *parent);

    Options m_options;
    // Destroyed in reverse order: servers, close requests' handler, first
    // screen, wheel router, encoder reader, canvas, backdrop.
    std::unique_ptr<QWidget> m_backdrop;
    std::unique_ptr<Canvas> m_canvas;
    std::unique_ptr<RotaryEncoderReader> m_encoder;
    std::unique_ptr<MouseWheelRouter> m_wheelRouter;
    std::unique_ptr<ScreenBase> m_firstScreen;
    std::unique_ptr<WindowManagerClose> m_windowManagerClose;
    std::vector<std::unique_ptr<ScreenShotServer>> m_screenshotServers;
};
