/*
 * Parses a layout text into rows of keys, moves a cursor through them and draws them.
 * setKeyboard() rebuilds the rows from one of four translated texts, and the wheel, the key lookup
 * and the painting all work on those rows. The cursor is a row and a column that survive a change
 * of layout, so each user of it has to cope with a position that has no key.
 */
#include "VirtualKeyboardPrivate.h"

#include <QFont>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

VirtualKeyboardPrivate::VirtualKeyboardPrivate(QObject *parent)
    : QObject(parent)
{
    m_layouts[VirtualKeyboard::QwertyUpper]
        = tr("0 1 2 3 4 5 6 7 8 9\nQ W E R T Y U I O P\n A S D F G H J K L\n  Z X C V B N M , .\n      Space",
             "Qwerty uppercase keyboard layout - 'Space' should be translated into a single word without spaces!");
    m_layouts[VirtualKeyboard::QwertyLower]
        = tr("0 1 2 3 4 5 6 7 8 9\nq w e r t y u i o p\n a s d f g h j k l\n  z x c v b n m , .\n      Space",
             "Qwerty lowercase keyboard layout - 'Space' should be translated into a single word without spaces!");
    m_layouts[VirtualKeyboard::AlphabeticalUpper] = tr(
        "0 1 2 3 4 5 6 7 8 9\nA B C D E F G H I J\nK L M N O P Q R S T\nU V W X Y Z , . - _\n      Space",
        "Alphabetical uppercase keyboard layout - 'Space' should be translated into a single word without spaces!");
    m_layouts[VirtualKeyboard::AlphabeticalLower]
        = tr("0 1 2 3 4 5 6 7 8 9\na b c d e f g h i j\nk l m n o p q r s t\nu v w x y z , . - _\n      Space",
             "Alphabetical lowercase layout - 'Space' should be translated into a single word without spaces!");
}

VirtualKeyboardPrivate::~VirtualKeyboardPrivate()
{
    deleteKeyRows();
}

void VirtualKeyboardPrivate::setKeyboard(VirtualKeyboard::Keyboard keyboard)
{
    // The value is used as an index into m_layouts, so one outside the enum leaves the current
    // layout in place.
    if (keyboard < VirtualKeyboard::QwertyUpper || keyboard > VirtualKeyboard::AlphabeticalLower)
        return;
    m_keyboard = keyboard;
    m_layoutText = &m_layouts[keyboard];
    // The loop below appends, so the old rows have to go first.
    deleteKeyRows();

    const QStringList lines = m_layoutText->split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        KeyRow row;
        row.keys = trimmed.split(QLatin1Char(' '));
        // Leading blanks shift a row to the right and are not keys: the row of A to L in
        // upper-case qwerty has one blank, giving indent 1 and nine keys. The blanks have to be
        // trimmed before the split, or they would become empty keys.
        row.indent = line.length() - trimmed.length();
        m_rows.append(row);
    }

    // The longest row sets the key width in paint(); it has ten keys in the untranslated layouts.
    m_maxKeysInRow = 0;
    for (const KeyRow &row : qAsConst(m_rows))
        m_maxKeysInRow = std::max(m_maxKeysInRow, int(row.keys.size()));
}

void VirtualKeyboardPrivate::toggleShift()
{
    switch (m_keyboard) {
    case VirtualKeyboard::QwertyUpper:
        setKeyboard(VirtualKeyboard::QwertyLower);
        break;
    case VirtualKeyboard::QwertyLower:
        setKeyboard(VirtualKeyboard::QwertyUpper);
        break;
    case VirtualKeyboard::AlphabeticalUpper:
        setKeyboard(VirtualKeyboard::AlphabeticalLower);
        break;
    case VirtualKeyboard::AlphabeticalLower:
        setKeyboard(VirtualKeyboard::AlphabeticalUpper);
        break;
    default:
        setKeyboard(VirtualKeyboard::QwertyLower);
        break;
    }
}

void VirtualKeyboardPrivate::toggleKeyboard()
{
    // The case is kept on the way to the alphabetical layouts, but both of them lead back to
    // upper-case qwerty.
    switch (m_keyboard) {
    case VirtualKeyboard::QwertyUpper:
        setKeyboard(VirtualKeyboard::AlphabeticalUpper);
        break;
    case VirtualKeyboard::QwertyLower:
        setKeyboard(VirtualKeyboard::AlphabeticalLower);
        break;
    case VirtualKeyboard::AlphabeticalUpper:
    case VirtualKeyboard::AlphabeticalLower:
        setKeyboard(VirtualKeyboard::QwertyUpper);
        break;
    }
}

QChar VirtualKeyboardPrivate::getCurrentKey() const
{
    // The cursor keeps its place when the layout changes, so it can stand past
    // the end of a shorter row, or below the last row of a translated layout
    // with fewer lines: there is no key there.
    if (m_row < 0 || m_row >= m_rows.size())
        return QChar();
    const QStringList &keys = m_rows.at(m_row).keys;
    if (m_column < 0 || m_column >= keys.size())
        return QChar();
    const QString &key = keys.at(m_column);
    // The space key is known by its whole word, which must match the one in the layout text;
    // otherwise its first letter would be returned, as for other keys.
    if (key == tr("Space", "This should be exactly the same as the word specified in the keyboards"))
        return QLatin1Char(' ');
    // Doubled blanks in a translated layout give empty keys.
    if (key.isEmpty())
        return QChar();
    return key.at(0);
}

void VirtualKeyboardPrivate::wheelEvent(QWheelEvent *event)
{
    if (!m_layoutText || m_rows.isEmpty())
        return;
    const int rowCount = m_rows.size();
    // A cursor left below the last row by a layout with fewer rows continues
    // from the last row.
    if (m_row < 0 || m_row >= rowCount)
        m_row = rowCount - 1;

    // Each event moves the cursor by one key, whatever the size of its delta. Both ends wrap: back
    // from the first key leads to the last key of the last row, and forward from there to the
    // first key.
    if (event->angleDelta().y() <= 0) {
        // From past the end of a row, one step back reaches the row's last key.
        m_column = std::min(m_column, int(m_rows.at(m_row).keys.size())) - 1;
        if (m_column < 0) {
            m_row = m_row > 0 ? m_row - 1 : rowCount - 1;
            m_column = m_rows.at(m_row).keys.size() - 1;
        }
    } else {
        ++m_column;
        // A cursor past the end of a shorter row also passes this test and moves to the next row.
        if (m_column >= m_rows.at(m_row).keys.size()) {
            m_row = m_row < rowCount - 1 ? m_row + 1 : 0;
            m_column = 0;
        }
    }
    event->accept();
}

void VirtualKeyboardPrivate::paint(QPainter *painter, const QRect &rect)
{
    // Without keys there is no key size to compute.
    if (!m_layoutText || m_rows.isEmpty() || m_maxKeysInRow <= 0)
        return;

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setWeight(75);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing);

    const int keyWidth = rect.width() / m_maxKeysInRow;
    const int keyHeight = rect.height() / m_rows.size();
    // Whole-pixel keys leave a remainder, which is split between both sides: 324 pixels and ten
    // keys give keys 32 wide and a margin of 2.
    const int margin = (rect.width() - m_maxKeysInRow * keyWidth) / 2;

    for (int i = 0; i < m_rows.size(); ++i) {
        const KeyRow &row = m_rows.at(i);
        // Each leading blank shifts the row by a third of a key: with keys 32 wide and a margin of
        // 2, indent 1 starts at 10 + 2 = 12.
        const int x = (row.indent * keyWidth) / 3 + margin;
        const int y = keyHeight * i;
        for (int j = 0; j < row.keys.size(); ++j) {
            const QString &key = row.keys.at(j);
            // The width grows with the length of the text, so "Space" covers five key widths
            // although it is one key to the cursor.
            const QRect keyRect(x + keyWidth * j, y, key.length() * keyWidth, keyHeight);
            const bool current = i == m_row && j == m_column;
            painter->setPen(Qt::white);
            painter->setBrush(current ? QColor(160, 225, 250) : QColor(210, 205, 200));
            painter->drawRoundedRect(keyRect, 5, 5);
            painter->setPen(Qt::black);
            painter->drawText(keyRect, Qt::AlignCenter, key);
        }
    }
}

void VirtualKeyboardPrivate::deleteKeyRows()
{
    m_rows.clear();
}
