#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;
class QWidget;

// Checks that the texts of a shown screen fit their widgets on the 281 x 208
// display: every visible label and button under a widget is measured with its
// own font (style sheets applied) and compared with the room the widget gives
// its text. A text that does not fit is shortened in the translation source,
// never by shrinking the font.
namespace TextFit {

struct Misfit
{
    QString widget; // object name and class
    QString text;
    QSize needed;    // width of the widest line, height of the lines' ink
    QSize available; // the widget's room for text
};

// Every visible label and button under root (root included) whose text does
// not fit.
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
