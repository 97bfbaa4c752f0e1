#pragma once

#include "TextFitCheck.h"

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>

#include <cstdlib>

// Checks that the plain texts of a shown screen's labels reach the screen
// whole, as pixels: each label's text is painted alone, unclipped, where the
// label paints it, and every pixel of its ink must show in a grab of the
// whole screen as the label paints it on its own. Ink that falls outside the
// label's rectangle is clipped away by the label itself; ink under a sibling
// painted after it is painted over. A box check with a pixel of tolerance
// passes both, while the tail of a g or the ogonek of an ę is gone.
//
// Nor may a label lie partly under a sibling painted after it with a
// background of its own: rows that overlap were squeezed below the height
// they ask for, and the lower one paints over the upper one's bottom,
// whatever ink a value or a translation puts there.
namespace PaintedText {

// An ink pixel counts when the glyph covers at least this much of it: a
// fainter antialiased fringe lost does not make a glyph look cut.
constexpr int InkAlpha = 64;

// How far a screen pixel may stray from the label's own painting of it
// before the ink counts as painted over.
constexpr int ColourTolerance = 24;

struct Loss
{
    QString label; // object name
    QString text;
    QRect lost;    // bounding box of the lost ink or covered part, in the label's coordinates
    int pixels;    // lost ink pixels, or pixels of the rectangle covered
    QString cause; // what cut the ink off
};

namespace Detail {

inline bool sameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= ColourTolerance && std::abs(qGreen(a) - qGreen(b)) <= ColourTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= ColourTolerance;
}

// The visible widgets under root, other than w, that cover the point (in
// root's coordinates).
inline QStringList coveringWidgets(const QWidget *root, const QWidget *w, const QPoint &at)
{
    QStringList names;
    for (const QWidget *other : root->findChildren<const QWidget *>()) {
        if (other == w || !other->isVisible() || other->isAncestorOf(w) || w->isAncestorOf(other))
            continue;
        if (QRect(other->mapTo(root, QPoint(0, 0)), other->size()).contains(at))
            names << other->objectName();
    }
    return names;
}

// Whether a widget paints its whole rectangle before its content.
inline bool paintsBackground(const QWidget *w)
{
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)
        || w->testAttribute(Qt::WA_StyledBackground);
}

// The visible siblings painted after the label (later in their parent's
// stacking order) that paint a background over part of it.
inline void coveringSiblings(const QLabel *label, QList<Loss> &out)
{
    const QWidget *parent = label->parentWidget();
    if (!parent)
        return;
    const QObjectList &siblings = parent->children();
    for (int i = siblings.indexOf(const_cast<QLabel *>(label)) + 1; i < siblings.size(); ++i) {
        const auto *w = qobject_cast<const QWidget *>(siblings.at(i));
        if (!w || w->isWindow() || !w->isVisible() || !paintsBackground(w))
            continue;
        const QRect under = (label->geometry() & w->geometry()).translated(-label->pos());
        if (!under.isEmpty())
            out << Loss { label->objectName(), label->text(), under, under.width() * under.height(),
                          QStringLiteral("of its rectangle under %1, painted after it").arg(w->objectName()) };
    }
}

} // namespace Detail

// Every visible label under root with plain text whose ink does not all
// reach the grab of root.
inline QList<Loss> losses(QWidget *root)
{
    QList<Loss> out;
    const QImage screen = root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (!label->isVisible() || text.isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            continue;
        // The text alone, with room around it for whatever reaches past the
        // label's edges.
        const int room = label->fontMetrics().height();
        QImage alone(label->size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        // A label clips its text to the rectangle it draws it in.
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        const QRect clip = TextFit::labelTextRect(label, align);
        {
            QPainter painter(&alone);
            painter.translate(room, room);
            painter.setFont(label->font());
            painter.setPen(Qt::black);
            label->style()->drawItemText(&painter, clip, int(align) | Qt::TextDontClip, label->palette(), true, text,
                                         QPalette::NoRole);
        }
        const QImage own = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint origin = label->mapTo(root, QPoint(0, 0));
        QRect lost;
        int pixels = 0;
        QStringList causes;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                if (qAlpha(alone.pixel(x, y)) < InkAlpha)
                    continue;
                const QPoint at(x - room, y - room);
                const QPoint onScreen = origin + at;
                QString cause;
                if (!clip.contains(at))
                    cause = QStringLiteral("of its ink clipped by the label's own edge");
                else if (!screen.rect().contains(onScreen))
                    cause = QStringLiteral("of its ink off the screen");
                else if (!Detail::sameColour(screen.pixel(onScreen), own.pixel(at)))
                    cause = QStringLiteral("of its ink painted over by ")
                        + Detail::coveringWidgets(root, label, onScreen).join(QLatin1Char(','));
                if (cause.isEmpty())
                    continue;
                lost |= QRect(at, QSize(1, 1));
                ++pixels;
                if (!causes.contains(cause))
                    causes << cause;
            }
        }
        Detail::coveringSiblings(label, out);
        if (pixels)
            out << Loss { label->objectName(), text, lost, pixels, causes.join(QStringLiteral("; ")) };
    }
    return out;
}

// One line per loss, for a failure message.
inline QString describe(const QList<Loss> &list)
{
    QStringList lines;
    for (const Loss &l : list)
        lines << QStringLiteral("%1 \"%2\": %3 px at x %4..%5, y %6..%7 lost: %8")
                     .arg(l.label, l.text)
                     .arg(l.pixels)
                     .arg(l.lost.left())
                     .arg(l.lost.right())
                     .arg(l.lost.top())
                     .arg(l.lost.bottom())
                     .arg(l.cause);
    return lines.join(QLatin1Char('\n'));
}

} // namespace PaintedText
