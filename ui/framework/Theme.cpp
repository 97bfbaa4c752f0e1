#include "Theme.h"

#include <QFont>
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
                          "QFrame {\n"
                          "  background-color: rgb(255, 255, 255);\n"
                          "}\n"
                          "QLabel#title {\n"
                          "  color: rgb(255, 255, 255);\n"
                          "  background-color: rgb(0, 100, 200);\n"
                          "}");
}

void Theme::apply(QWidget* widget)
{
    QFont font = widget->font();
    font.setFamily(QStringLiteral("Arial"));
    widget->setFont(font);
    widget->setStyleSheet(styleSheet());
}
