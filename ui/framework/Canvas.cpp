#include "Canvas.h"

#include "ScreenBase.h"
#include "Theme.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QWindow>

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
        // The canvas's window keeps a focus of its own while another window
        // is active, and hiding a screen does not always move it on: it
        // could stay on a widget of the covered screen, and a key sent to
        // the canvas's window would then reach that hidden screen.
        setFocus();
        showWindow(screen);
    } else {
        screen->show();
        // Over a screen that is a window of its own (which is now hidden) no
        // window is active, and the soft keys' shortcuts would not answer.
        if (coversWindow)
            activate(this);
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
    if (wasWindow)
        screen->removeEventFilter(this);
    // Only uncovering a screen changes what is shown and focused: a screen
    // taken out from below leaves the running one as it is.
    if (!wasOnTop || m_screens.isEmpty())
        return;
    ScreenBase *top = m_screens.last();
    const QPointer<QWidget> focus = m_coveredFocus.take(top);
    if (top->isWindow()) {
        setFocus();
        showWindow(top);
    } else {
        top->show();
        // When a window of its own closes, the window system does not hand
        // the activation back; without an active window the soft keys'
        // shortcuts and the encoder (which follows the focus) would stop
        // working.
        if (wasWindow)
            activate(this);
    }
    if (focus && top->isAncestorOf(focus))
        focus->setFocus();
    else
        top->setFocus();
}

void Canvas::showWindow(ScreenBase *screen)
{
    // Set before the first show: a window manager would otherwise frame the
    // screen and put its contents a title bar's height below the canvas.
    // The flags of the canvas itself: the title bar's buttons would bring
    // a frame back.
    const Qt::WindowFlags flags = screen->windowFlags();
    const Qt::WindowType current = Qt::WindowType(int(flags & Qt::WindowType_Mask));
    const Qt::WindowType type = m_windowManaged ? Qt::Dialog : current;
    if (!flags.testFlag(Qt::FramelessWindowHint) || current != type)
        screen->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    screen->setGeometry(QRect(mapToGlobal(QPoint(0, 0)), screen->size()));
    screen->installEventFilter(this);
    // Kept above the canvas and out of the task bar by a window manager. The
    // window system reads the transient parent when the window is shown, so
    // the platform window is made first.
    screen->createWinId();
    if (QWindow *handle = screen->windowHandle())
        handle->setTransientParent(window()->windowHandle());
    screen->show();
    activate(screen);
}

void Canvas::activate(QWidget *target)
{
    QWidget *topLevel = target->window();
    QWindow *handle = topLevel->windowHandle();
    // A window that the window system has not shown yet cannot take the
    // input focus (X answers BadMatch): it is activated once it is exposed.
    if (m_pendingActivation && m_pendingActivation != topLevel) {
        if (QWindow *earlier = m_pendingActivation->windowHandle())
            earlier->removeEventFilter(this);
        m_pendingActivation = nullptr;
    }
    if (handle && !handle->isExposed()) {
        m_pendingActivation = topLevel;
        handle->installEventFilter(this);
        return;
    }
    m_pendingActivation = nullptr;
    topLevel->activateWindow();
}

void Canvas::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_windowManaged || !isActiveWindow())
        return;
    // Once the window system has finished the switch: activating another
    // window from inside it would be undone by its own end.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isActiveWindow() && !m_screens.isEmpty() && m_screens.last()->isWindow()
                && m_screens.last()->isVisible())
                activate(m_screens.last());
        },
        Qt::QueuedConnection);
}

bool Canvas::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        // A window manager's close request, or a close key it handles: only
        // done() ends a screen, and a screen hidden by the window system
        // would leave the canvas blank with the keys reaching what lies
        // below.
        if (event->spontaneous() && m_screens.contains(qobject_cast<ScreenBase *>(watched))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::Expose:
        if (m_pendingActivation && watched == m_pendingActivation->windowHandle()) {
            auto *handle = static_cast<QWindow *>(watched);
            if (handle->isExposed()) {
                handle->removeEventFilter(this);
                QWidget *topLevel = m_pendingActivation;
                m_pendingActivation = nullptr;
                // Only while it is still the window in front: a screen that
                // was covered again in the meantime stays inactive.
                if (topLevel->isVisible())
                    topLevel->activateWindow();
            }
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
