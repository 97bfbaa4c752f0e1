#pragma once

class QAbstractButton;

// The one look of CheckBox and RadioButton: only the indicator is drawn, in
// the top-left 13-pixel square, never the text; its outline is red while the
// button has the focus and black otherwise, and a checked button gets a
// filled mark of a third of its size in the same colour.
class IndicatorPainter
{
public:
    enum Shape {
        Square, // the check box
        Circle  // the radio button
    };

    static void paint(QAbstractButton *button, Shape shape);
};
