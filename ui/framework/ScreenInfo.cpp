/*
 * Shows a message in a content frame and ends with the number of the soft key pressed. The key
 * labels double as state: setType() writes them, and softKeyPressed() looks at the button itself
 * to decide whether a key answers. A type is therefore not stored anywhere.
 */
#include "ScreenInfo.h"

#include "ScreenInfoPrivate.h"

#include <QLabel>
#include <QPushButton>

ScreenInfo::ScreenInfo(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenInfoPrivate(this))
{
    setScreenWidget(d);
    setTitle(tr("Message"));
}

ScreenInfo::~ScreenInfo() = default;

void ScreenInfo::setType(ScreenInfo::Type type)
{
    // Each case sets all four keys, so a change of type leaves no text of the former type behind.
    switch (type) {
    case NoButtonsType:
        setSoftKeyText(F1, QString());
        setSoftKeyText(F2, QString());
        setSoftKeyText(F3, QString());
        setSoftKeyText(F4, QString());
        break;
    case OkType:
        setSoftKeyText(F1, QString());
        setSoftKeyText(F2, QString());
        setSoftKeyText(F3, tr("OK", "Simple Ok button for a generic message"));
        setSoftKeyText(F4, QString());
        break;
    case YesNoType:
        setSoftKeyText(F1, QString());
        setSoftKeyText(F2, tr("NO", "Simple No response for generic message"));
        setSoftKeyText(F3, QString());
        setSoftKeyText(F4, tr("YES", "Simple Yes response for generic message"));
        break;
    case BackType:
    default:
        setBackSoftKey();
        setSoftKeyText(F2, QString());
        setSoftKeyText(F3, QString());
        setSoftKeyText(F4, QString());
        break;
    }
}

void ScreenInfo::setText(const QString &text, ScreenInfo::TextStyle style)
{
    QLabel *label = d->ui.textLabel;
    // A sentence replaces the form's style sheet on the label, so a later headline needs the saved
    // copy to get its look back.
    label->setStyleSheet(style == Sentence ? QStringLiteral("font-weight: bold;") : d->headlineStyleSheet);
    label->setWordWrap(style == Sentence);
    label->setText(text);
    label->show();
}

void ScreenInfo::setInformativeText(const QString &text)
{
    d->ui.informativeTextLabel->setText(text);
    d->ui.informativeTextLabel->show();
}

void ScreenInfo::setAlignment(Qt::Alignment alignment)
{
    // This replaces the vertical part of the alignment as well as the horizontal one.
    d->ui.textLabel->setAlignment(alignment);
    d->ui.informativeTextLabel->setAlignment(alignment);
}

void ScreenInfo::softKeyPressed(ScreenBase::SoftKey key)
{
    // The green and red keys and the push never end the screen.
    QPushButton *button = softKey(key);
    if (!button)
        return;
    // Only a labelled key answers: a blank one does nothing.
    if (!button->text().isEmpty() || !button->icon().isNull())
        done(int(key));
}
