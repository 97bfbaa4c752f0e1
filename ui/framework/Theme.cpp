#include "Theme.h"

#include <QFont>
#include <QStyle>
#include <QVariant>
#include <QWidget>

QString Theme::styleSheet()
{
    return QStringLiteral("QWidget {\n"
                          "  font-family: Arial;\n"
                          "  font-size: 12px;\n"
                          "}\n"
                          "QPushButton {\n"
                          "  border: 1px solid rgb(0, 0, 0);\n"
                          "  background-color: rgb(210, 205, 200);\n"
                          "  margin-right: -1px;\n"
                          "}\n"
                          "QPushButton:pressed {\n"
                          "  border: 2px solid rgb(0, 0, 0);\n"
                          "}\n"
                          "QPushButton[held=\"true\"] {\n"
                          "  background-color: rgb(0, 255, 0);\n"
                          "}\n"
                          // A key that does nothing now reads greyed, yet still
                          // stands out from its face (3.7:1).
                          "QPushButton:disabled {\n"
                          "  color: rgb(100, 100, 100);\n"
                          "}\n"
                          "QFrame {\n"
                          "  background-color: rgb(255, 255, 255);\n"
                          "}\n"
                          // A value field is a plain white box: the native frame
                          // left a stray grey pixel in its corner. Its value keeps
                          // clear of the edge, or of the focus outline drawn there;
                          // the field is as much wider. A locked field keeps a dark
                          // text on a light grey face, so a step shown but not
                          // changeable still reads well.
                          "QAbstractSpinBox {\n"
                          "  padding-left: 2px;\n"
                          "  padding-right: 2px;\n"
                          "  border: none;\n"
                          "  background-color: rgb(255, 255, 255);\n"
                          "}\n"
                          "QAbstractSpinBox:disabled {\n"
                          "  color: rgb(40, 40, 40);\n"
                          "  background-color: rgb(235, 235, 235);\n"
                          "}\n"
                          // The time and date editors are the fields that show
                          // step buttons (the encoder's boxes draw none). Without
                          // a frame the native buttons shrink to a few pixels, so
                          // they are drawn here as keys to touch: side by side at
                          // the right, down then up, each as tall as the field,
                          // the value kept clear of both.
                          "QDateTimeEdit {\n"
                          "  min-height: 26px;\n"
                          "  padding-right: 27px;\n"
                          "}\n"
                          "QDateTimeEdit::up-button, QDateTimeEdit::down-button {\n"
                          "  subcontrol-origin: border;\n"
                          "  subcontrol-position: center right;\n"
                          "  width: 24px;\n"
                          "  height: 24px;\n"
                          "  border: 1px solid rgb(0, 0, 0);\n"
                          "  background-color: rgb(210, 205, 200);\n"
                          "}\n"
                          "QDateTimeEdit::down-button {\n"
                          "  position: relative;\n"
                          "  right: 27px;\n"
                          "}\n"
                          "QDateTimeEdit::up-button:pressed, QDateTimeEdit::down-button:pressed {\n"
                          "  border-width: 2px;\n"
                          "}\n"
                          "QDateTimeEdit::up-arrow {\n"
                          "  image: url(:/step_up.png);\n"
                          "}\n"
                          "QDateTimeEdit::down-arrow {\n"
                          "  image: url(:/step_down.png);\n"
                          "}\n"
                          // Row numbers keep clear of their section's border.
                          "QHeaderView::section:vertical {\n"
                          "  padding-left: 3px;\n"
                          "  padding-right: 3px;\n"
                          "}\n"
                          "QLabel#title {\n"
                          "  color: rgb(255, 255, 255);\n"
                          "  background-color: rgb(0, 100, 200);\n"
                          "}\n"
                          // The looks a form opts into with its dynamic property "look".
                          "QFrame[look=\"notice\"], QFrame[look=\"notice\"] QFrame,\n"
                          "QFrame[look=\"settings\"], QFrame[look=\"settings\"] QFrame {\n"
                          "  background-color: rgb(160, 225, 250);\n"
                          "}\n"
                          "QFrame[look=\"notice\"] QLabel {\n"
                          "  color: rgb(0, 100, 200);\n"
                          "}\n"
                          "QFrame[look=\"reading\"], QFrame[look=\"reading\"] QWidget {\n"
                          "  font-size: 20px;\n"
                          "  background-color: rgb(255, 255, 255);\n"
                          "}\n"
                          "QFrame[look=\"table\"], QFrame[look=\"table\"] QWidget {\n"
                          "  font-size: 10px;\n"
                          "  background-color: rgb(255, 255, 255);\n"
                          "}\n"
                          "QFrame[look=\"reading\"] QLabel, QFrame[look=\"table\"] QLabel {\n"
                          "  color: rgb(0, 0, 0);\n"
                          "}\n"
                          "QFrame[look=\"table\"] QHeaderView::section {\n"
                          "  font-size: 12px;\n"
                          "  border: 1px solid rgb(0, 0, 0);\n"
                          "}\n"
                          // Column titles keep clear of their section's border,
                          // and a column sized to its title keeps that room.
                          "QFrame[look=\"table\"] QHeaderView::section:horizontal {\n"
                          "  padding-left: 2px;\n"
                          "  padding-right: 2px;\n"
                          "}");
}

void Theme::apply(QWidget *widget)
{
    QFont font = widget->font();
    font.setFamily(QStringLiteral("Arial"));
    widget->setFont(font);
    widget->setStyleSheet(styleSheet());
}

void Theme::setHeld(QWidget *key, bool held)
{
    key->setProperty("held", held);
    // A style sheet reads dynamic properties when it polishes the widget.
    key->style()->unpolish(key);
    key->style()->polish(key);
}
