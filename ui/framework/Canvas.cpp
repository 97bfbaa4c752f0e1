#include "Canvas.h"

#include "ScreenBase.h"
#include "Theme.h"

#include <QVBoxLayout>

Canvas *Canvas::ms_instance = nullptr;

Canvas::Canvas(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    ScreenBase::initResources();
    Theme::apply(this);
    // Screens are placed at the canvas's origin by their parent, not by this
    // layout; it stays empty.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ms_instance = this;
    setFocus();
}

Canvas::~Canvas()
{
    if (ms_instance == this)
        ms_instance = nullptr;
}

Canvas *Canvas::instance()
{
    return ms_instance;
}

void Canvas::addScreen(ScreenBase *screen)
{
    if (!screen)
        return;
    if (!m_screens.isEmpty()) {
        ScreenBase *covered = m_screens.last();
        m_coveredFocus.insert(covered, covered->focusWidget());
        covered->hide();
    }
    const bool coversWindow = !m_screens.isEmpty() && m_screens.last()->isWindow();
    m_screens.append(screen);
    if (screen->isWindow()) {
        // A screen without a parent is a window of its own: it covers the
        // canvas, and it must be the active window, since the soft keys'
        // shortcuts only work in the active window.
        screen->move(mapToGlobal(QPoint(0, 0)));
        screen->show();
        screen->activateWindow();
    } else {
        screen->show();
        // Over a screen that is a window of its own (which is now hidden) no
        // window is active, and the soft keys' shortcuts would not answer.
        if (coversWindow)
            activateWindow();
    }
}

void Canvas::removeScreen(ScreenBase *screen)
{
    if (!screen)
        return;
    const bool wasWindow = screen->isWindow();
    const bool wasOnTop = !m_screens.isEmpty() && m_screens.last() == screen;
    screen->hide();
    m_screens.removeAll(screen);
    m_coveredFocus.remove(screen);
    // Only uncovering a screen changes what is shown and focused: a screen
    // taken out from below leaves the running one as it is.
    if (!wasOnTop || m_screens.isEmpty())
        return;
    ScreenBase *top = m_screens.last();
    const QPointer<QWidget> focus = m_coveredFocus.take(top);
    top->show();
    // When a window of its own closes, the window system does not hand the
    // activation back; without an active window the soft keys' shortcuts and
    // the encoder (which follows the focus) would stop working.
    if (wasWindow || top->isWindow())
        top->window()->activateWindow();
    if (focus && top->isAncestorOf(focus))
        focus->setFocus();
    else
        top->setFocus();
}
