#pragma once

#include "VirtualKeyboard.h"

#include <QObject>
#include <QRect>
#include <QStringList>
#include <QVector>

class QPainter;
class QWheelEvent;

// Layouts, cursor and painting of the virtual keyboard. The layouts are
// translated texts, so a translation decides the rows and keys: nothing here
// may assume the shape of the untranslated layouts.
class VirtualKeyboardPrivate : public QObject
{
    Q_OBJECT

public:
    struct KeyRow
    {
        int indent = 0;
        QStringList keys;
    };

    explicit VirtualKeyboardPrivate(QObject *parent = nullptr);
    ~VirtualKeyboardPrivate() override;

    void setKeyboard(VirtualKeyboard::Keyboard keyboard);
    void toggleShift();
    void toggleKeyboard();
    QChar getCurrentKey() const;
    void wheelEvent(QWheelEvent *event);
    void paint(QPainter *painter, const QRect &rect);
    void deleteKeyRows();

private:
    VirtualKeyboard::Keyboard m_keyboard = VirtualKeyboard::QwertyUpper;
    int m_row = 0;
    int m_column = 0;
    int m_maxKeysInRow = 0;
    const QString *m_layoutText = nullptr;
    QVector<KeyRow> m_rows;
    QString m_layouts[4];
};
