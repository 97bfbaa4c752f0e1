#pragma once

#include <QWidget>

class VirtualKeyboardPrivate;

// The on-screen keyboard of the text entry screen. The wheel moves a highlight
// through the keys in reading order; the screen reads the highlighted key's
// character when the operator inserts it.
class VirtualKeyboard : public QWidget
{
    Q_OBJECT

public:
    enum Keyboard { QwertyUpper = 0, QwertyLower = 1, AlphabeticalUpper = 2, AlphabeticalLower = 3 };

    explicit VirtualKeyboard(QWidget *parent = nullptr);
    ~VirtualKeyboard() override;

    void setKeyboard(VirtualKeyboard::Keyboard keyboard);
    void toggleShift();
    void toggleKeyboard();

    // The character of the highlighted key; a null character when the cursor
    // stands on no key (past the end of a short row, or on an empty key).
    QChar getCurrentKey() const;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    VirtualKeyboardPrivate *d;
};
