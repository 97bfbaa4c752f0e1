#pragma once

#include "ScreenBase.h"

class ScreenInfoPrivate;

// The generic full-screen message: a main text, an explanatory text and a
// fixed set of soft keys chosen by a type. exec() returns the number of the
// labelled soft key that was pressed.
class ScreenInfo : public ScreenBase
{
    Q_OBJECT
public:
    enum Type {
        BackType = 0,      // back arrow on F1, returns 0
        NoButtonsType = 1, // no key ends the screen
        OkType = 2,        // "OK" on F3, returns 2
        YesNoType = 3      // "NO" on F2 returns 1, "YES" on F4 returns 3
    };
    Q_ENUM(Type)

    // What exec() returns: the number of the soft key that ended the screen.
    enum Answer {
        BackAnswer = F1, // the back arrow of BackType
        NoAnswer = F2,   // "NO" of YesNoType
        OkAnswer = F3,   // "OK" of OkType
        YesAnswer = F4   // "YES" of YesNoType
    };
    Q_ENUM(Answer)

    // How the main text is drawn.
    enum TextStyle {
        Headline, // large, on one line: a few words
        // Bold in the body size, wrapped between words: a message that names
        // something, which a headline cannot hold (a sequence name alone can
        // be wider than the screen in the large size).
        Sentence
    };
    Q_ENUM(TextStyle)

    explicit ScreenInfo(QWidget *parent = nullptr);
    ~ScreenInfo() override;

    // Any other value gives the keys of BackType.
    void setType(ScreenInfo::Type type);
    void setText(const QString &text, ScreenInfo::TextStyle style = Headline);
    void setInformativeText(const QString &text);
    void setAlignment(Qt::Alignment alignment);

protected:
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    ScreenInfoPrivate *d;
};
