/*
 * Draws two-line labels itself at a fixed line pitch and leaves other labels to the style.
 * Painting and labelBaselines() share drawsOwnLabel() and labelRect(), so the reported baselines
 * are those used for drawing.
 */
#include "SoftKeyButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

SoftKeyButton::SoftKeyButton(QWidget *parent)
    : QPushButton(parent)
{
}

bool SoftKeyButton::drawsOwnLabel() const
{
    // Exactly one line break counts: three lines, or any icon, go to the style.
    return icon().isNull() && text().count(QLatin1Char('\n')) == 1;
}

QRect SoftKeyButton::labelRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QVariantList SoftKeyButton::labelBaselines() const
{
    if (!drawsOwnLabel())
        return {};
    // The two line boxes, pitch apart, are centred in the contents; half a
    // pixel left over goes above, where the capitals leave room.
    const QRect contents = labelRect();
    const QFontMetrics metrics(font());
    const int block = TwoLinePitch + metrics.height();
    // With a 14 px font height in 26 px contents the block is 27, and floor(-0.5) moves the top up
    // to -1; a plain cast would give 0.
    const int top = contents.top() + int(std::floor((contents.height() - block) / 2.0));
    const int first = top + metrics.ascent();
    return { first, first + TwoLinePitch };
}

void SoftKeyButton::paintEvent(QPaintEvent *event)
{
    if (!drawsOwnLabel()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QStringList lines = option.text.split(QLatin1Char('\n'));
    // With its text cleared, the style draws only the face and border.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect contents = labelRect();
    const QFontMetrics metrics(font());
    const QVariantList baselines = labelBaselines();
    for (int i = 0; i < lines.size(); ++i) {
        // Starting the box one ascent above the baseline makes AlignTop put the text on it.
        const QRect line(contents.left(), baselines.at(i).toInt() - metrics.ascent(), contents.width(),
                         metrics.height());
        painter.drawItemText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, option.palette, isEnabled(),
                             lines.at(i), QPalette::ButtonText);
    }
}
