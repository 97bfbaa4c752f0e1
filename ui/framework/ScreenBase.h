#pragma once

#include <QWidget>

class QIcon;
class QLabel;
class QPushButton;
class ScreenBasePrivate;

// Base of every screen: a fixed 281 x 208 widget with a title bar, a content
// area of 281 x 160 and four soft keys along the bottom. The keys share the
// bar in equal parts whatever their labels, so that each stands over its key
// under the display on every screen. Every key the
// operator presses reaches a screen through softKeyPressed(); a message panel
// can slide up over the lower part and then answers the keys itself.
//
// A screen is run modally with exec(), which puts it on top of the canvas's
// stack and runs a nested event loop until done() is called.
class ScreenBase : public QWidget
{
    Q_OBJECT
public:
    enum SoftKey {
        F1 = 0, // soft keys, by touch or the keys F1 to F4
        F2 = 1,
        F3 = 2,
        F4 = 3,
        F6 = 4,    // green key
        F7 = 5,    // red key
        RotKey = 6 // push of the rotary encoder, delivered as Escape
    };
    Q_ENUM(SoftKey)

    enum MessageReturnCode {
        MessagePending = 0,
        MessageAcknowledged = 1,
        QuestionAnsweredF3 = 2,
        QuestionAnsweredF4 = 3,
        GreenPressed = 4,
        RedPressed = 5,
        ProgressCancelled = 6
    };
    Q_ENUM(MessageReturnCode)

    enum MessageIcon { InformationIcon = 0, ErrorIcon = 1, ExclamationIcon = 2 };
    Q_ENUM(MessageIcon)

    explicit ScreenBase(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ScreenBase() override;

    // Runs the screen modally; returns the code given to done(), or -1 when
    // the screen was destroyed while running.
    virtual int exec();
    // Ends the running exec() with the code (the last call before the loop
    // returns wins). Ignored when the screen is not running.
    void done(int code);
    bool isRunning() const;

    void setScreenWidget(QWidget *widget);
    QLabel *titleLabel() const;
    void setTitle(const QString &title);
    void hideTitle();

    void setSoftKeyText(SoftKey key, const QString &text);
    void setSoftKeyIcon(SoftKey key, const QIcon &icon);
    // The back arrow on F1, the key that leaves a screen.
    void setBackSoftKey();
    // The button of F1 to F4; null for the other keys.
    QPushButton *softKey(SoftKey key) const;

    void showStandardMessage(MessageIcon icon, const QString &text, const QString &f4Label, bool mask);
    void showQuestionMessage(const QString &text, const QString &f3Label, const QString &f4Label, bool mask);
    void showGreenRedMessage(const QString &text, const QString &greenLabel, const QString &redLabel, int size,
                             bool mask);
    void showProgressMessage(const QString &text, const QString &f4Label, bool mask);
    void hideMessage();

    // Registers the compiled-in images (soft-key and message icons).
    static void initResources();
    // How long a message panel takes to slide up or away; 0 gives back the
    // screens' own 200 ms. A test that presses a key while a panel slides
    // lengthens it, so that a busy machine cannot end the slide first.
    static void setSlideDuration(int ms);

public slots:
    void setF6Enabled(bool enable);
    void setF7Enabled(bool enable);
    void setRotKeyEnabled(bool enable);

signals:
    void messageReturned(ScreenBase::MessageReturnCode code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Every key reaches a concrete screen here; the default does nothing.
    virtual void softKeyPressed(ScreenBase::SoftKey key);

private:
    friend class ScreenBasePrivate;
    ScreenBasePrivate *d;
};
