#include "ScreenKeyboardPrivate.h"

#include "StorableTextValidator.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

// The field's validator would drop these characters too, but only after the
// field has cut the text to its length limit: cleaned first, the storable
// characters of a key, a commit or the clipboard fill the room left. A key
// whose text holds a character a record cannot store reaches the field as a
// copy carrying only the storable ones, so that everything else the key does
// (Backspace, Escape, the length limit, a selection) stays the field's own.
// Returns whether the key was taken.
bool keepStorableKeyText(QLineEdit *field, QKeyEvent *event)
{
    // The paste key's text is a control character; the clipboard is what it
    // inserts.
    if (event->matches(QKeySequence::Paste)) {
        const QString clip = QGuiApplication::clipboard()->text();
        const QString kept = StorableTextValidator::storablePart(clip);
        if (kept == clip)
            return false;
        field->insert(kept);
        return true;
    }
    const QString kept = StorableTextValidator::storablePart(event->text());
    if (kept == event->text())
        return false;
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                   event->nativeModifiers(), kept, event->isAutoRepeat(), ushort(event->count()));
    copy.setTimestamp(event->timestamp());
    // An unaccepted copy has already travelled on to the screen.
    QCoreApplication::sendEvent(field, &copy);
    return true;
}

bool keepStorableCommit(QLineEdit *field, QInputMethodEvent *event)
{
    const QString kept = StorableTextValidator::storablePart(event->commitString());
    if (kept == event->commitString())
        return false;
    QInputMethodEvent copy(*event);
    copy.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(field, &copy);
    return true;
}

} // namespace

ScreenKeyboardPrivate::ScreenKeyboardPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    m_validator = new StorableTextValidator(ui.lineEdit);
    ui.lineEdit->installEventFilter(this);
}

ScreenKeyboardPrivate::~ScreenKeyboardPrivate() = default;

void ScreenKeyboardPrivate::insert()
{
    // The cursor may stand where the layout has no key (past the end of a
    // shorter row); then there is nothing to insert.
    const QChar key = ui.virtualKeyboard->getCurrentKey();
    if (key.isNull())
        return;
    const QString text = ui.lineEdit->text();
    if (text.length() >= ui.lineEdit->maxLength())
        return;
    ui.lineEdit->setText(text + key);
}

void ScreenKeyboardPrivate::remove()
{
    QString text = ui.lineEdit->text();
    text.chop(1);
    ui.lineEdit->setText(text);
}

void ScreenKeyboardPrivate::toggleShift()
{
    ui.virtualKeyboard->toggleShift();
}

void ScreenKeyboardPrivate::toggleKeyboard()
{
    ui.virtualKeyboard->toggleKeyboard();
}

QString ScreenKeyboardPrivate::getText() const
{
    return ui.lineEdit->text();
}

void ScreenKeyboardPrivate::setText(const QString &text)
{
    // The program's own text is shown whole, even a character a person could
    // not add; it is the opener's to store or refuse.
    ui.lineEdit->setValidator(nullptr);
    ui.lineEdit->setText(text);
    ui.lineEdit->setValidator(m_validator);
}

void ScreenKeyboardPrivate::setTextMaxLength(int length)
{
    ui.lineEdit->setMaxLength(length);
}

bool ScreenKeyboardPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.lineEdit && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(ui.virtualKeyboard, event);
        return true;
    }
    if (watched == ui.lineEdit && event->type() == QEvent::KeyPress
        && keepStorableKeyText(ui.lineEdit, static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == ui.lineEdit && event->type() == QEvent::InputMethod
        && keepStorableCommit(ui.lineEdit, static_cast<QInputMethodEvent *>(event)))
        return true;
    return QFrame::eventFilter(watched, event);
}
