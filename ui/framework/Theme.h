#pragma once

#include <QString>

class QWidget;

// The look of the display in one place: Arial 12 px text, grey soft keys with
// a black border that overlaps the neighbour's, white frames and a white
// title on blue. Every screen, the canvas and the test fixtures apply it, so
// what a test sees is what the instrument shows.
class Theme
{
public:
    static QString styleSheet();
    // Sets the font family and the style sheet on the widget; its children
    // inherit both.
    static void apply(QWidget* widget);
};
