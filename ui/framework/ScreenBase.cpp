#include "ScreenBase.h"

#include "Canvas.h"
#include "MessageWidget.h"
#include "ScreenBasePrivate.h"
#include "UiLog.h"

#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QLayoutItem>
#include <QPointer>

// Resource registration must happen outside any namespace.
static void registerIcons()
{
    Q_INIT_RESOURCE(vxd_icons);
}

void ScreenBase::initResources()
{
    static const bool registered = [] {
        registerIcons();
        // Receivers connected across a queue, and signal spies, need the type by name.
        qRegisterMetaType<ScreenBase::MessageReturnCode>("ScreenBase::MessageReturnCode");
        qRegisterMetaType<ScreenBase::SoftKey>("ScreenBase::SoftKey");
        return true;
    }();
    Q_UNUSED(registered)
}

ScreenBase::ScreenBase(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    initResources();
    d = new ScreenBasePrivate(this);
    connect(d, &ScreenBasePrivate::messageReturned, this, &ScreenBase::messageReturned);
}

ScreenBase::~ScreenBase()
{
    // A screen destroyed while it runs ends its loop (exec() then returns -1
    // without touching the screen) and leaves the stack, so that the canvas
    // never shows or focuses a destroyed screen.
    if (d->loop) {
        d->loop->exit(-1);
        d->loop = nullptr;
    }
    if (Canvas *canvas = Canvas::instance())
        canvas->removeScreen(this);
}

int ScreenBase::exec()
{
    if (d->loop) {
        qCWarning(lcUi) << "ScreenBase::exec:" << objectName() << "is already running";
        return -1;
    }
    if (Canvas *canvas = Canvas::instance())
        canvas->addScreen(this);
    else
        show();
    // The first input widget of the content takes the focus; the soft keys
    // and the content frame take none.
    setFocus();
    focusNextChild();

    QEventLoop loop;
    d->loop = &loop;
    QPointer<ScreenBase> guard(this);
    const int code = loop.exec();
    if (!guard)
        return -1;
    d->loop = nullptr;
    if (Canvas *canvas = Canvas::instance())
        canvas->removeScreen(this);
    else
        hide();
    return code;
}

void ScreenBase::done(int code)
{
    // Only a running screen can end; a call outside exec() changes nothing.
    if (d->loop)
        d->loop->exit(code);
}

bool ScreenBase::isRunning() const
{
    return d->loop && d->loop->isRunning();
}

void ScreenBase::setScreenWidget(QWidget *widget)
{
    // The items are taken out; an earlier content widget stays a child of
    // the content area.
    while (QLayoutItem *item = d->ui.screensLayout->takeAt(0))
        delete item;
    if (!widget)
        return;
    d->ui.screensLayout->addWidget(widget);
    d->ui.title->setText(widget->windowTitle());
}

QLabel *ScreenBase::titleLabel() const
{
    return d->ui.title;
}

void ScreenBase::setTitle(const QString &title)
{
    d->ui.title->setText(title);
}

void ScreenBase::hideTitle()
{
    d->ui.title->hide();
}

void ScreenBase::setSoftKeyText(SoftKey key, const QString &text)
{
    QPushButton *button = softKey(key);
    if (!button)
        return;
    QString shortcut;
    switch (key) {
    case F1:
        shortcut = tr("F1");
        break;
    case F2:
        shortcut = tr("F2");
        break;
    case F3:
        shortcut = tr("F3");
        break;
    default:
        shortcut = tr("F4");
        break;
    }
    button->setIcon(QIcon());
    button->setText(text);
    // A push button replaces its shortcut by the mnemonic of a new text.
    button->setShortcut(QKeySequence(shortcut));
}

void ScreenBase::setSoftKeyIcon(SoftKey key, const QIcon &icon)
{
    QPushButton *button = softKey(key);
    if (!button)
        return;
    button->setIcon(icon);
    // Images are shown at their own size.
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (!sizes.isEmpty())
        button->setIconSize(sizes.first());
    else if (!icon.isNull())
        qCWarning(lcUi) << "ScreenBase: soft key icon without a size (missing image?); keeping the key's icon size"
                        << button->iconSize();
}

void ScreenBase::setBackSoftKey()
{
    setSoftKeyIcon(F1, QIcon(QStringLiteral(":/arrow_left.png")));
}

QPushButton *ScreenBase::softKey(SoftKey key) const
{
    switch (key) {
    case F1:
        return d->ui.buttonF1;
    case F2:
        return d->ui.buttonF2;
    case F3:
        return d->ui.buttonF3;
    case F4:
        return d->ui.buttonF4;
    default:
        return nullptr;
    }
}

void ScreenBase::showStandardMessage(MessageIcon icon, const QString &text, const QString &f4Label, bool mask)
{
    d->beginMessage(ScreenBasePrivate::StandardMessage);
    d->message->showProgress(false);
    d->message->setSoftKeyText(F3, QString());
    d->message->setSoftKeyText(F4, f4Label);
    switch (icon) {
    case InformationIcon:
        d->message->setIcon(QPixmap(QStringLiteral(":/information.png")));
        break;
    case ErrorIcon:
        d->message->setIcon(QPixmap(QStringLiteral(":/error.png")));
        break;
    case ExclamationIcon:
        d->message->setIcon(QPixmap(QStringLiteral(":/exclamation.png")));
        break;
    default:
        break;
    }
    d->message->setMessageText(text);
    d->slideUp(mask);
}

void ScreenBase::showQuestionMessage(const QString &text, const QString &f3Label, const QString &f4Label, bool mask)
{
    d->beginMessage(ScreenBasePrivate::QuestionMessage);
    d->message->setSoftKeyText(F3, f3Label);
    d->message->setSoftKeyText(F4, f4Label);
    d->message->setIcon(QPixmap(QStringLiteral(":/help.png")));
    d->message->showProgress(false);
    d->message->setMessageText(text);
    d->slideUp(mask);
}

void ScreenBase::showGreenRedMessage(const QString &text, const QString &greenLabel, const QString &redLabel, int size,
                                     bool mask)
{
    d->beginMessage(ScreenBasePrivate::GreenRedMessage);
    d->message->setSoftKeyText(F6, greenLabel);
    d->message->setSoftKeyText(F7, redLabel);
    d->savedF6 = d->f6Enabled;
    d->savedF7 = d->f7Enabled;
    // A key without a label does not answer; a label does not enable a key
    // the screen has switched off.
    if (greenLabel.isEmpty())
        d->f6Enabled = false;
    if (redLabel.isEmpty())
        d->f7Enabled = false;
    d->message->showProgress(false);
    d->message->setRedGreenMessageSize(size);
    d->message->setMessageText(text);
    d->slideUp(mask);
}

void ScreenBase::showProgressMessage(const QString &text, const QString &f4Label, bool mask)
{
    d->beginMessage(ScreenBasePrivate::ProgressMessage);
    d->message->setIcon(QPixmap(QStringLiteral(":/hourglass.png")));
    d->message->setSoftKeyText(F3, QString());
    d->message->setSoftKeyText(F4, f4Label);
    d->message->showProgress(true);
    d->message->setMessageText(text);
    d->slideUp(mask);
}

void ScreenBase::hideMessage()
{
    d->hideMessage();
}

void ScreenBase::setF6Enabled(bool enable)
{
    d->f6Enabled = enable;
}

void ScreenBase::setF7Enabled(bool enable)
{
    d->f7Enabled = enable;
}

void ScreenBase::setRotKeyEnabled(bool enable)
{
    d->rotKeyEnabled = enable;
}

void ScreenBase::keyPressEvent(QKeyEvent *event)
{
    // Only the screen on top of the stack answers keys, wherever they were
    // sent: a key delivered to a window whose screen is covered (a window
    // system may send one to any window) must not act on a hidden screen.
    const Canvas *canvas = Canvas::instance();
    const bool covered = canvas && canvas->screens().contains(this) && canvas->screens().last() != this;
    if (!covered)
        d->keyPressed(event);
    // Left unaccepted: the key travels on to the canvas.
    QWidget::keyPressEvent(event);
}

void ScreenBase::softKeyPressed(ScreenBase::SoftKey key)
{
    Q_UNUSED(key)
}
