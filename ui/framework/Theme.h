#pragma once

#include <QString>

class QWidget;

// The look of the display in one place: Arial 12 px text, grey soft keys with
// a black border that overlaps the neighbour's, white frames and a white
// title on blue. Every screen, the canvas and the test fixtures apply it, so
// what a test sees is what the instrument shows.
//
// Looks that several forms share are named here too; a form opts into one
// with its dynamic property "look": "notice" (light blue, blue text),
// "settings" (light blue), "reading" (white, 20 px, black text) and "table"
// (white, 10 px, black text, 12 px bordered column headers). What only one
// screen shows stays in that screen's form.
class Theme
{
public:
    static QString styleSheet();
    // Sets the font family and the style sheet on the widget; its children
    // inherit both.
    static void apply(QWidget *widget);
    // A soft key that holds something (a running test) shows green while
    // held and in the keys' grey otherwise.
    static void setHeld(QWidget *key, bool held);
};
