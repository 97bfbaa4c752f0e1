#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QTranslator;
class QWidget;

// Checks that the texts of a shown screen are drawn whole on the 281 x 208
// display. For every visible label, button, line edit (the value fields of the
// spin boxes included) and item view under a widget it works out where the
// widget draws its text: the line boxes at the widget's alignment, indent,
// margins and text margins, with the ink of the glyphs above and below the
// baseline. That box must lie in the widget's contents rectangle and in the
// part of the widget its parents leave visible. A soft key's text must in
// addition keep a margin of key face to the key's border, and an item view's
// top visible row must not lie partly under its header. A text that does not
// fit is shortened in the translation source, never by shrinking the font.
//
// Lists show whole rows, and every row's text whole (what a row may give way
// in, its delegate elides before its kept end). The text of a list, a message
// panel, a boxed line, a table's column title and a value field (a spin
// box's or a line edit's) keeps InkMargin clear of the border or screen edge
// around it, and every label's and key's text keeps MinimumContrast against
// its face. The label of a green or red key keeps BallInkMargin inside the
// face of its ball.
//
// Soft keys are checked line by line against their face and against each
// other, and the keys of the bar must stand where the main menu's do.
namespace TextFit {

struct Misfit
{
    QString widget; // object name and class
    QString text;
    QRect drawn; // where the text is drawn, in the widget's coordinates
    QRect room;  // where it may be drawn
};

// Key face a soft key's translated text keeps free on its left and right.
// The instrument's own English texts need only lie inside the face.
constexpr int SoftKeyMargin = 2;

// What the text of a list, a message or a boxed line keeps free between its
// ink and the border or edge around it.
constexpr int InkMargin = 3;

// What the label of a green or red key keeps free between its ink and the
// rim of the ball it is written on. Less than InkMargin: "Cancel" in the 12 px
// font is 38 x 9 px of ink, whose corners lie 19.5 px from the ball's centre
// at best, while the face of the 49 px ball cannot pass 22.5 px (the
// smallest ball, drawn from the same artwork, keeps its outermost pixel
// clear).
constexpr int BallInkMargin = 2;

// The least contrast ratio of a text against its face, disabled or not.
constexpr double MinimumContrast = 3.0;

// Rows of key face that every line of a soft key's label, drawn as the font
// draws it (accents and tails included), keeps free from the key's top and
// bottom border; and columns that the label as drawn keeps free from its
// side borders, in every language.
constexpr int SoftKeyInkClearance = 1;

// Rows of key face free between the ink of the two lines of a soft key's
// label, drawn as the font draws them (accents and tails included). One
// free row is not enough: an ogonek a row above the line below reads as an
// accent of that line, and an accent a row below the line above reads as
// touching it.
constexpr int SoftKeyLineGap = 2;

// Where the borders of the main menu's soft keys stand, from the left edge
// of the screen: every key of the bar, on every screen and in every
// language, has its borders there.
constexpr int SoftKeyBorders[] = { 0, 70, 141, 211, 280 };

// Where a label draws its plain text: its contents rectangle less its margin,
// and an indent on the side its text is aligned to (align, made visual).
QRect labelTextRect(const QLabel *label, Qt::Alignment align);

// The lines a label draws its plain text in, as the fit check lays them out:
// its own lines, each broken where the label wraps it. A test finds there
// whether words it must keep together share a line.
QStringList labelLines(const QLabel *label);

// Every visible widget under root (root included) whose text is not drawn
// whole.
QList<Misfit> misfits(const QWidget *root);

// One line per misfit, for a failure message.
QString describe(const QList<Misfit> &list);

// The six languages of the instrument, as in the translation file names.
QStringList languages();

// Installs the program's compiled translation of a language for as long as
// the returned object lives (null when the file cannot be loaded). Screens
// translate their texts when they are built: build them after this.
std::unique_ptr<QTranslator> installLanguage(const QString &language);

} // namespace TextFit
