#pragma once

#include <QPushButton>
#include <QVariantList>

// A soft key. A label of two lines is drawn with its baselines a pixel
// closer than the font's line height: the key's face is 26 px high, two
// pixels short of two 14 px lines, and at the font's own spacing a tail on
// the second line or an accent over a capital on the first runs into the
// border. One-line labels and icons are drawn by the style as usual.
class SoftKeyButton : public QPushButton
{
    Q_OBJECT
    // Read by the layout checks of the tests, which see only a QPushButton.
    Q_PROPERTY(QVariantList labelBaselines READ labelBaselines)
public:
    explicit SoftKeyButton(QWidget *parent = nullptr);

    // Distance between the two baselines of a two-line label.
    static constexpr int TwoLinePitch = 13;

    // The baselines (y, in the key's coordinates) of the lines the key draws
    // itself, top down; empty when the style draws the label.
    QVariantList labelBaselines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsOwnLabel() const;
    QRect labelRect() const;
};
