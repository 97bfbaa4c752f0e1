#include "TextFitCheck.h"

#include "ListViewItemDelegate.h"
#include "MessageWidget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace TextFit {

namespace {

// A glyph may reach this far past its room: antialiasing draws less than half
// a pixel so faintly that nothing looks cut. Upward and downward an accent
// over a capital or a tail may reach a pixel out of the font's line box.
const qreal Tolerance = 0.5;
const qreal VerticalTolerance = 1.0;

QString nameOf(const QWidget *w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// The part of the widget that its parents leave visible, in its own coordinates.
QRect visiblePart(const QWidget *w)
{
    QRect part = w->rect();
    QPoint origin;
    for (const QWidget *p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        origin += p->pos();
        part &= p->parentWidget()->rect().translated(-origin);
    }
    return part;
}

// The lines a text is drawn in: its own lines, each broken at word
// boundaries where it is wider than width when the flags wrap it.
QStringList drawnLines(const QFont &font, qreal width, int flags, const QString &text)
{
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    if (!(flags & Qt::TextWordWrap))
        return paragraphs;
    QStringList lines;
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// The box a plain text covers when laid out in rect with the flags: the line
// boxes across, the ink of the glyphs above and below each line's baseline
// down, a wrapped text's lines included.
QRectF drawnBox(const QFont &font, const QRectF &rect, int flags, const QString &text)
{
    const QFontMetricsF fm(font);
    const QRectF lines = fm.boundingRect(rect, flags, text);
    const QStringList parts = drawnLines(font, rect.width(), flags, text);
    qreal top = lines.top() + fm.ascent();
    qreal bottom = top;
    const qreal firstBaseline = top;
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty())
            continue;
        const qreal baseline = firstBaseline + i * fm.lineSpacing();
        const QRectF ink = fm.tightBoundingRect(parts.at(i));
        top = qMin(top, baseline + ink.top());
        bottom = qMax(bottom, baseline + ink.bottom());
    }
    return QRectF(QPointF(lines.left(), top), QPointF(lines.right(), bottom));
}

bool inside(const QRectF &drawn, const QRect &room)
{
    const QRectF r(room);
    return drawn.left() >= r.left() - Tolerance && drawn.right() <= r.right() + Tolerance
        && drawn.top() >= r.top() - VerticalTolerance && drawn.bottom() <= r.bottom() + VerticalTolerance;
}

QRect outer(const QRectF &r)
{
    return QRect(QPoint(int(std::floor(r.left())), int(std::floor(r.top()))),
                 QPoint(int(std::ceil(r.right())) - 1, int(std::ceil(r.bottom())) - 1));
}

void report(const QWidget *w, const QString &text, const QRectF &drawn, const QRect &room, QList<Misfit> &out)
{
    if (!inside(drawn, room))
        out << Misfit { nameOf(w), text, outer(drawn), room };
}

void checkLabel(const QLabel *label, QList<Misfit> &out)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const QRect textRect = labelTextRect(label, align);
    const QRect room = label->contentsRect() & visiblePart(label);
    const bool rich
        = label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap())
            doc.setTextWidth(textRect.width());
        const QSizeF size(doc.idealWidth(), doc.size().height());
        qreal x = textRect.left();
        if (align & Qt::AlignRight)
            x = textRect.left() + textRect.width() - size.width();
        else if (align & Qt::AlignHCenter)
            x = textRect.left() + (textRect.width() - size.width()) / 2;
        qreal y = textRect.top();
        if (align & Qt::AlignBottom)
            y = textRect.top() + textRect.height() - size.height();
        else if (align & Qt::AlignVCenter)
            y = textRect.top() + (textRect.height() - size.height()) / 2;
        report(label, text, QRectF(QPointF(x, y), size), room, out);
        return;
    }
    int flags = int(align);
    if (label->wordWrap()) {
        flags |= Qt::TextWordWrap;
        // A word wider than the label runs past its edge.
        const QFontMetrics fm = label->fontMetrics();
        for (const QString &word : text.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            const int width = fm.horizontalAdvance(word);
            if (width > textRect.width())
                out << Misfit { nameOf(label), word, QRect(textRect.topLeft(), QSize(width, fm.height())), textRect };
        }
    }
    report(label, text, drawnBox(label->font(), textRect, flags, text), room, out);
}

QString buttonText(const QAbstractButton *button)
{
    // "&&" is a literal ampersand; a single one marks the mnemonic and is not drawn.
    QString text = button->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The first and last pixel column within rect whose pixels stand out from
// the face, the colour most of rect has, by more than the faint edge of an
// antialiased stroke; -1 and -1 when none does.
std::pair<int, int> inkColumns(const QImage &image, const QRect &rect)
{
    const qreal ratio = image.devicePixelRatio();
    const auto at = [&](int x, int y) { return image.pixel(int(x * ratio), int(y * ratio)); };
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[at(x, y)];
    QRgb face = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            face = it.key();
        }
    }
    const int faint = 64;
    int left = -1;
    int right = -1;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (std::abs(qGray(at(x, y)) - qGray(face)) > faint) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
        }
    }
    return { left, right };
}

// The key face of a push button as drawn: the pixels of its second row that
// are not the black of a border (a neighbour's border may stand in for its
// own right one), less the rows of the top and bottom borders.
QRect keyFace(const QPushButton *button, const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    const int row = int(1 * ratio);
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, row)) > 64) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    if (left < 0)
        return QRect();
    return QRect(QPoint(int(left / ratio), 1), QPoint(int(right / ratio), button->height() - 2));
}

// The instrument's own English texts need only lie inside the key's face;
// a translation keeps the margin. English is in force, through whatever
// installed the translation, when the main menu's "Setup" reads as written:
// every other language translates it.
int softKeyMargin()
{
    const bool english = QCoreApplication::translate("ScreenMainMenu", "Setup") == QLatin1String("Setup");
    return english ? 0 : SoftKeyMargin;
}

// The baselines of a key's label lines, in the key's coordinates: where the
// key says it draws them, or else where the style lays out the text.
QList<qreal> softKeyBaselines(const QPushButton *button, const QRect &contents, int flags, const QString &text)
{
    const int lineCount = text.count(QLatin1Char('\n')) + 1;
    QList<qreal> baselines;
    const QVariantList placed = button->property("labelBaselines").toList();
    if (placed.size() == lineCount) {
        for (const QVariant &baseline : placed)
            baselines << baseline.toReal();
        return baselines;
    }
    const QFontMetricsF fm(button->font());
    const qreal top = fm.boundingRect(QRectF(contents), flags, text).top();
    for (int i = 0; i < lineCount; ++i)
        baselines << top + fm.ascent() + i * fm.height();
    return baselines;
}

// Each line's ink, the glyphs as the font draws them, keeps a row of face
// free from the key's top and bottom border: an accent drawn over the border
// is lost, and a tail touching it reads as part of it. Across, the ink keeps
// the margin from the side borders; the unantialiased glyphs start on the
// pixel their pen position falls in.
void checkSoftKeyLines(const QPushButton *button, const QRect &contents, int flags, const QString &text,
                       const QRect &face, QList<Misfit> &out)
{
    const QFontMetricsF fm(button->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QList<qreal> baselines = softKeyBaselines(button, contents, flags, text);
    const int margin = softKeyMargin();
    const QRect room(QPoint(face.left() + margin, face.top() + SoftKeyInkClearance),
                     QPoint(face.right() - margin, face.bottom() - SoftKeyInkClearance));
    const int across = (flags & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    QRect above;
    QString aboveText;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const qreal pen = fm.boundingRect(QRectF(contents), across, lines.at(i)).left();
        // Hinted glyph boxes: whole pixels, as the unantialiased key draws them.
        const QRectF glyphs = fm.tightBoundingRect(lines.at(i));
        const QRect ink(
            QPoint(int(std::floor(pen + glyphs.left())), int(std::floor(baselines.at(i) + glyphs.top()))),
            QPoint(int(std::ceil(pen + glyphs.right())) - 1, int(std::ceil(baselines.at(i) + glyphs.bottom())) - 1));
        if (!room.contains(ink))
            out << Misfit { nameOf(button), lines.at(i), ink, room };
        // A tail of the line above and an accent of the line below that
        // come close read as one mark: the two lines keep SoftKeyLineGap
        // rows of face free between their ink.
        if (!above.isNull() && ink.top() - above.bottom() - 1 < SoftKeyLineGap)
            out << Misfit { nameOf(button),
                            QStringLiteral("%1\n%2: %3 free rows between the lines' ink")
                                .arg(aboveText, lines.at(i))
                                .arg(qMax(0, ink.top() - above.bottom() - 1)),
                            above | ink,
                            QRect(QPoint(room.left(), above.bottom() + 1),
                                  QPoint(room.right(), above.bottom() + SoftKeyLineGap)) };
        above = ink;
        aboveText = lines.at(i);
    }
}

// Whatever the font makes of the letters (spacing, hinting), the label as
// the key draws it keeps SoftKeyInkClearance columns of face free on each
// side: a letter that meets the border reads as part of it.
void checkSoftKeyInk(const QPushButton *button, const QImage &image, const QRect &face, QList<Misfit> &out)
{
    if (face.isNull())
        return;
    const auto [left, right] = inkColumns(image, face);
    if (left < 0)
        return;
    const QRect room = face.adjusted(SoftKeyInkClearance, 0, -SoftKeyInkClearance, 0);
    if (left < room.left() || right > room.right())
        out << Misfit { nameOf(button), buttonText(button),
                        QRect(QPoint(left, face.top()), QPoint(right, face.bottom())), room };
}

// A key of the bar has its left and right border where the main menu's keys
// have theirs. The keys of a message panel follow the panel's own layout.
void checkSoftKeyBorders(const QPushButton *button, const QRect &face, QList<Misfit> &out)
{
    for (const QWidget *p = button->parentWidget(); p; p = p->parentWidget()) {
        if (p->objectName() == QLatin1String("MessageWidget"))
            return;
    }
    if (face.isNull())
        return;
    const QWidget *window = button->window();
    const int left = button->mapTo(window, QPoint(face.left() - 1, 0)).x();
    const int right = button->mapTo(window, QPoint(face.right() + 1, 0)).x();
    const auto isBorder = [](int x) {
        return std::find(std::begin(SoftKeyBorders), std::end(SoftKeyBorders), x) != std::end(SoftKeyBorders);
    };
    if (!isBorder(left) || !isBorder(right))
        out << Misfit { nameOf(button), QStringLiteral("key borders at x = %1 and %2").arg(left).arg(right),
                        QRect(QPoint(left, 0), QPoint(right, button->height() - 1)),
                        QRect(QPoint(SoftKeyBorders[0], 0),
                              QPoint(SoftKeyBorders[std::size(SoftKeyBorders) - 1], button->height() - 1)) };
}

// The key as drawn (image) and its face.
void checkPushButton(const QPushButton *button, const QImage &image, const QRect &face, QList<Misfit> &out)
{
    const QString text = buttonText(button);
    if (text.isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    int flags = Qt::AlignCenter;
    if (!button->icon().isNull()) {
        // Icon and text are centred together, four pixels apart.
        const int textWidth = button->fontMetrics().boundingRect(contents, flags, text).width();
        const int labelWidth = button->iconSize().width() + 4 + textWidth;
        contents.setLeft(contents.left() + (contents.width() - labelWidth) / 2 + button->iconSize().width() + 4);
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    }
    // Across, the text keeps clear of the borders; up and down, each line's
    // ink keeps clear of them (checkSoftKeyLines).
    const int margin = softKeyMargin();
    const QRect room = QRect(QPoint(face.left() + margin, 0), QPoint(face.right() - margin, button->height() - 1))
        & visiblePart(button);
    report(button, text, drawnBox(button->font(), contents, flags, text), room, out);
    checkSoftKeyLines(button, contents, flags, text, face, out);
    checkSoftKeyInk(button, image, face, out);
}

void checkButton(const QAbstractButton *button, QList<Misfit> &out)
{
    const QString text = buttonText(button);
    if (text.isEmpty())
        return;
    report(button, text, drawnBox(button->font(), button->contentsRect(), Qt::AlignCenter, text),
           button->contentsRect() & visiblePart(button), out);
}

// Where a line edit draws its one line of text, in its own coordinates: its
// contents less its text margins and two pixels on each side, the text at
// its alignment while it fits (a wider text scrolls). Across, the line box;
// up and down, the ink.
struct FieldText
{
    QRectF box;
    bool fits = true; // the text fits its line, unscrolled
};

FieldText fieldText(const QLineEdit *edit, const QString &text)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect r
        = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).marginsRemoved(edit->textMargins());
    const int horizontalMargin = 2;
    const QRect lineRect = r.adjusted(horizontalMargin, 0, -horizontalMargin, 0);
    const QFontMetricsF fm(edit->font());
    const qreal width = fm.horizontalAdvance(text);
    const Qt::Alignment align = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
    FieldText field;
    field.fits = width <= lineRect.width();
    qreal x = lineRect.left();
    if (field.fits) {
        if (align & Qt::AlignRight)
            x = lineRect.left() + lineRect.width() - width;
        else if (align & Qt::AlignHCenter)
            x = lineRect.left() + (lineRect.width() - width) / 2;
    }
    qreal y = r.top();
    const int lineHeight = QFontMetrics(edit->font()).height();
    if (align & Qt::AlignBottom)
        y = r.top() + r.height() - lineHeight;
    else if (align & Qt::AlignVCenter)
        y = r.top() + (r.height() - lineHeight + 1) / 2;
    field.box = drawnBox(edit->font(), QRectF(x, y, width, lineHeight), Qt::AlignLeft | Qt::AlignTop, text);
    return field;
}

// The value field of a spin box scrolls a text wider than its line.
void checkSpinBoxField(const QLineEdit *edit, QList<Misfit> &out)
{
    const QString text = edit->displayText();
    if (text.isEmpty())
        return;
    // A text a little wider than its line runs on into the field's margin.
    report(edit, text, fieldText(edit, text).box, edit->rect() & visiblePart(edit), out);
}

// A table scrolled by whole rows shows its top row whole, under the header.
void checkTable(const QTableView *table, QList<Misfit> &out)
{
    const int row = table->rowAt(0);
    if (row < 0)
        return;
    const int top = table->rowViewportPosition(row);
    if (top < 0) {
        const QRect viewport = table->viewport()->rect();
        out << Misfit { nameOf(table), QStringLiteral("row %1").arg(row + 1),
                        QRect(0, top, viewport.width(), table->rowHeight(row)), viewport };
    }
}

// Lists, messages and legibility: a list shows whole rows and each row's
// text whole (a row too long gives way only where its delegate elides it,
// never at its end); the text of a list, a message or a boxed line keeps
// InkMargin from the border or edge around it; every text stands out from
// its face.

// What the style draws a row's text in: the item's text rectangle less a
// margin on each side.
QRect rowTextLine(const QAbstractItemView *view, const QStyleOptionViewItem &option)
{
    const QStyle *style = view->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, view).adjusted(margin, 0, -margin, 0);
}

QStyleOptionViewItem rowOptionOf(const QListView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.rect = view->visualRect(index);
    option.widget = view;
    option.textElideMode = view->textElideMode();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto *delegate = dynamic_cast<const ListViewItemDelegate *>(view->itemDelegate(index)))
        return delegate->rowOption(option, index);
    option.text = index.data(Qt::DisplayRole).toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QVariant font = index.data(Qt::FontRole);
    if (font.isValid())
        option.font = font.value<QFont>();
    const QVariant align = index.data(Qt::TextAlignmentRole);
    if (align.isValid())
        option.displayAlignment = Qt::Alignment(align.toInt());
    return option;
}

// A row the viewport shows only a part of.
void reportCutRow(const QAbstractItemView *view, int row, const QRect &rect, QList<Misfit> &out)
{
    const QRect viewport = view->viewport()->rect();
    if (rect.intersects(viewport) && !viewport.contains(rect))
        out << Misfit { nameOf(view), QStringLiteral("row %1 cut by the list's end").arg(row + 1), rect, viewport };
}

void checkListRows(const QListView *view, QList<Misfit> &out)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QPoint viewportAt = view->viewport()->geometry().topLeft();
    const int frame = view->frameWidth();
    const QRect room = view->rect().adjusted(frame + InkMargin, 0, -frame - InkMargin, 0);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, view->modelColumn(), view->rootIndex());
        if (view->isRowHidden(row))
            continue;
        const QRect rect = view->visualRect(index);
        if (!rect.intersects(view->viewport()->rect()))
            continue;
        reportCutRow(view, row, rect, out);
        const QStyleOptionViewItem option = rowOptionOf(view, index);
        if (option.text.isEmpty())
            continue;
        const QRect line = rowTextLine(view, option);
        // The style cuts a text wider than its line at the end, where a
        // row keeps what it is read for.
        const qreal width = QFontMetricsF(option.font).horizontalAdvance(option.text);
        if (width > line.width() + Tolerance) {
            out << Misfit { nameOf(view), option.text,
                            QRect(line.topLeft(), QSize(int(std::ceil(width)), line.height())), line };
            continue;
        }
        const QRectF ink = drawnBox(option.font, line, int(option.displayAlignment), option.text);
        const QRectF across(ink.left() + viewportAt.x(), room.top(), ink.width(), room.height());
        report(view, option.text, across, room, out);
    }
}

// A table shows whole rows at its end, and the numbers of its rows keep
// clear of the borders of their header sections.
void checkTableRows(const QTableView *table, QList<Misfit> &out)
{
    const int last = table->rowAt(table->viewport()->height() - 1);
    if (last >= 0)
        reportCutRow(table, last,
                     QRect(0, table->rowViewportPosition(last), table->viewport()->width(), table->rowHeight(last)),
                     out);
    const QHeaderView *header = table->verticalHeader();
    if (header->isHidden() || !table->model())
        return;
    const QFontMetricsF fm(header->font());
    for (int row = qMax(0, table->rowAt(0)); row >= 0 && row <= last; ++row) {
        const QString text = table->model()->headerData(row, Qt::Vertical).toString();
        if (text.isEmpty())
            continue;
        // The section's border is a pixel of its own on each side.
        const QRect section(0, header->sectionViewportPosition(row), header->width(), header->sectionSize(row));
        const QRect room = section.adjusted(1 + InkMargin, 0, -1 - InkMargin, 0);
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = section;
        option.section = row;
        option.orientation = Qt::Vertical;
        option.text = text;
        option.textAlignment = header->defaultAlignment();
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const QRectF ink = drawnBox(header->font(), label, int(header->defaultAlignment()), text);
        report(header, text, QRectF(ink.left(), room.top(), ink.width(), room.height()), room, out);
    }
}

// The column titles of a table keep InkMargin clear of their section's
// borders, a pixel of the section's own on each side. The title's ink is
// read from the header as drawn: a highlighted section draws its title in
// bold, and a title wider than its section is cut at the border.
void checkColumnHeaders(const QTableView *table, QList<Misfit> &out)
{
    const QHeaderView *header = table->horizontalHeader();
    if (header->isHidden() || !table->model() || header->width() <= 0 || header->height() <= 2)
        return;
    const QImage image = const_cast<QHeaderView *>(header)->grab().toImage();
    const QPoint viewportAt = header->viewport()->geometry().topLeft();
    const QRect shown = visiblePart(header);
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 2)
            continue;
        const QString text = table->model()->headerData(section, Qt::Horizontal).toString();
        if (text.trimmed().isEmpty())
            continue;
        const QRect rect(viewportAt.x() + header->sectionViewportPosition(section), viewportAt.y(),
                         header->sectionSize(section), header->viewport()->height());
        const QRect inner = rect.adjusted(1, 1, -1, -1) & shown;
        if (inner.width() <= 0 || inner.height() <= 0)
            continue;
        const auto [left, right] = inkColumns(image, inner);
        if (left < 0)
            continue;
        // A section the header's end cuts has its border there.
        const QRect room = (rect & shown).adjusted(1 + InkMargin, 1, -1 - InkMargin, -1);
        if (left < room.left() || right > room.right())
            out << Misfit { nameOf(header), text, QRect(QPoint(left, inner.top()), QPoint(right, inner.bottom())),
                            room };
    }
}

// A value field, a spin box's or a line edit's, keeps its value's ink, as
// the field draws it, InkMargin clear of the border around it. The field's
// outermost pixel is its border, or where the focus outline is drawn; a line
// edit's own frame may be wider. One line high, only its sides keep the
// margin. A text wider than its line scrolls, its ends under the border by
// design.
void checkValueField(const QLineEdit *edit, QList<Misfit> &out)
{
    const QString text = edit->displayText();
    if (text.trimmed().isEmpty())
        return;
    const FieldText field = fieldText(edit, text);
    if (!field.fits)
        return;
    const QWidget *box = edit;
    int border = 1;
    if (const auto *spinBox = qobject_cast<const QAbstractSpinBox *>(edit->parentWidget())) {
        box = spinBox;
    } else {
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        if (edit->hasFrame())
            border = qMax(border, edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit));
    }
    // The value is drawn in its line edit, whose rows of the value's line
    // are clear of a rounded frame's corners and of a spin box's buttons.
    const QPoint editAt = box == edit ? QPoint() : edit->mapTo(box, QPoint());
    const QRect rows = outer(field.box).translated(editAt);
    const QRect inner = QRect(QPoint(qMax(border, editAt.x()), qMax(border, rows.top())),
                              QPoint(qMin(box->width() - 1 - border, editAt.x() + edit->width() - 1),
                                     qMin(box->height() - 1 - border, rows.bottom())))
        & visiblePart(box);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    const QImage image = const_cast<QWidget *>(box)->grab().toImage();
    const auto [left, right] = inkColumns(image, inner);
    if (left < 0)
        return;
    const QRect room = box->rect().adjusted(border + InkMargin, 0, -border - InkMargin, 0);
    if (left < room.left() || right > room.right())
        out << Misfit { nameOf(edit), text, QRect(QPoint(left, inner.top()), QPoint(right, inner.bottom())), room };
}

// The widget a label lies on that draws a border or edge around its text:
// the message panel, or the label's own box.
const QWidget *messagePanelOf(const QLabel *label)
{
    for (const QWidget *w = label->parentWidget(); w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("MessageWidget"))
            return w;
    }
    return nullptr;
}

// The ink of a label's text, in the label's coordinates, plain text only.
QRectF labelInk(const QLabel *label)
{
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int flags = int(align);
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return drawnBox(label->font(), labelTextRect(label, align), flags, label->text());
}

bool isPlain(const QLabel *label)
{
    return !(label->textFormat() == Qt::RichText
             || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())));
}

void checkMessageMargins(const QLabel *label, QList<Misfit> &out)
{
    if (label->text().isEmpty() || !isPlain(label))
        return;
    const QRectF ink = labelInk(label);
    const bool boxed = label->frameShape() != QFrame::NoFrame && label->frameWidth() > 0;
    const QWidget *panel = messagePanelOf(label);
    if (!boxed && !panel)
        return;
    QRect room
        = label->rect().adjusted(label->frameWidth(), label->frameWidth(), -label->frameWidth(), -label->frameWidth());
    if (panel)
        room = QRect(panel->mapTo(label->window(), QPoint()), panel->size());
    else
        room.translate(label->mapTo(label->window(), QPoint()));
    // The screen's edges are a border too.
    room &= label->window()->rect();
    // A boxed line is one line high: only its sides keep the margin.
    room.adjust(InkMargin, panel ? InkMargin : -room.height(), -InkMargin, panel ? -InkMargin : room.height());
    const QPoint at = label->mapTo(label->window(), QPoint());
    const QRectF shown = ink.translated(at) & QRectF(visiblePart(label).translated(at));
    if (shown.isEmpty())
        return;
    const QRectF r(room);
    if (shown.left() < r.left() - Tolerance || shown.right() > r.right() + Tolerance
        || shown.top() < r.top() - Tolerance || shown.bottom() > r.bottom() + Tolerance)
        out << Misfit { nameOf(label), label->text(), outer(shown.translated(-at)), room.translated(-at) };
}

// The green and red keys' labels are written on a ball, the image the label
// shows from its top left corner: the corners of their ink keep BallInkMargin
// inside the ball's face, clear of its rim. The tiny ball of the smallest
// panel is too small for that; its short word may cross the rim.
void checkBallLabel(const QLabel *label, QList<Misfit> &out)
{
    const int smallestBallWithRoom = 40;
    if (label->text().isEmpty() || !messagePanelOf(label))
        return;
    static const QRegularExpression imageUrl(QStringLiteral("background-image:\\s*url\\(([^)]+)\\)"));
    const QRegularExpressionMatch match = imageUrl.match(label->styleSheet());
    if (!match.hasMatch())
        return;
    const QImage ball(match.captured(1));
    if (ball.isNull() || ball.width() < smallestBallWithRoom)
        return;
    const QPointF centre(ball.width() / 2.0, ball.height() / 2.0);
    const qreal room = MessageWidget::BallFaceRadius * ball.width() - BallInkMargin;
    // Across, the glyphs' own ink: the line box holds their bearings too.
    QRectF ink = labelInk(label);
    const QRectF glyphs = QFontMetricsF(label->font()).tightBoundingRect(label->text());
    ink.setRight(ink.left() + glyphs.right());
    ink.setLeft(ink.left() + glyphs.left());
    for (const QPointF &corner : { ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight() }) {
        if (QLineF(centre, corner).length() > room) {
            out << Misfit { nameOf(label),
                            QStringLiteral("%1: ink %2 px from the ball's centre, face less margin %3 px")
                                .arg(label->text(), QString::number(QLineF(centre, corner).length(), 'f', 1),
                                     QString::number(room, 'f', 1)),
                            outer(ink), outer(QRectF(centre - QPointF(room, room), centre + QPointF(room, room))) };
            return;
        }
    }
}

qreal luminance(const QColor &colour)
{
    const auto channel = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The text colour against the face it is drawn on, as the style has set
// them in the widget's palette for its state (disabled included).
void checkContrast(const QWidget *w, const QString &text, QList<Misfit> &out)
{
    // On an image (the green and red balls) the face is the image's own.
    if (text.trimmed().isEmpty() || w->styleSheet().contains(QLatin1String("background-image")))
        return;
    const QPalette palette = w->palette();
    const QColor ink = palette.color(w->foregroundRole());
    const QColor face = palette.color(w->backgroundRole());
    const qreal a = luminance(ink) + 0.05;
    const qreal b = luminance(face) + 0.05;
    const qreal ratio = qMax(a, b) / qMin(a, b);
    if (ratio < MinimumContrast)
        out << Misfit { nameOf(w),
                        QStringLiteral("%1: %2 on %3, contrast %4:1")
                            .arg(text, ink.name(), face.name(), QString::number(ratio, 'f', 1)),
                        w->rect(), w->rect() };
}

void checkLegibility(const QWidget *w, QList<Misfit> &out)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        checkMessageMargins(label, out);
        checkBallLabel(label, out);
        checkContrast(label, label->text(), out);
    } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        checkContrast(button, buttonText(button), out);
    } else if (const auto *list = qobject_cast<const QListView *>(w)) {
        checkListRows(list, out);
    } else if (const auto *table = qobject_cast<const QTableView *>(w)) {
        checkTableRows(table, out);
        checkColumnHeaders(table, out);
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        // The line edit of an editable combo box is the box's own.
        if (!qobject_cast<const QComboBox *>(w->parentWidget()))
            checkValueField(edit, out);
    }
}

void check(const QWidget *w, QList<Misfit> &out)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        checkLabel(label, out);
    else if (const auto *push = qobject_cast<const QPushButton *>(w)) {
        const QImage image = const_cast<QPushButton *>(push)->grab().toImage();
        const QRect face = keyFace(push, image);
        checkPushButton(push, image, face, out);
        checkSoftKeyBorders(push, face, out);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        // The encoder-aware radio buttons and check boxes draw only their
        // indicator; a label beside them carries the text.
        if (!w->inherits("RadioButton") && !w->inherits("CheckBox"))
            checkButton(button, out);
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        if (qobject_cast<const QAbstractSpinBox *>(w->parentWidget()))
            checkSpinBoxField(edit, out);
    } else if (const auto *table = qobject_cast<const QTableView *>(w))
        checkTable(table, out);
}

} // namespace

QRect labelTextRect(const QLabel *label, Qt::Alignment align)
{
    const int m = label->margin();
    QRect cr = label->contentsRect().adjusted(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            cr.setLeft(cr.left() + indent);
        if (align & Qt::AlignRight)
            cr.setRight(cr.right() - indent);
        if (align & Qt::AlignTop)
            cr.setTop(cr.top() + indent);
        if (align & Qt::AlignBottom)
            cr.setBottom(cr.bottom() - indent);
    }
    return cr;
}

QStringList labelLines(const QLabel *label)
{
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    return drawnLines(label->font(), labelTextRect(label, align).width(), label->wordWrap() ? Qt::TextWordWrap : 0,
                      label->text());
}

QList<Misfit> misfits(const QWidget *root)
{
    QList<Misfit> out;
    if (!root)
        return out;
    QList<const QWidget *> widgets { root };
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        if (!w->isVisible())
            continue;
        const_cast<QWidget *>(w)->ensurePolished();
        check(w, out);
        checkLegibility(w, out);
    }
    return out;
}

QString describe(const QList<Misfit> &list)
{
    QStringList lines;
    const auto rect = [](const QRect &r) {
        return QStringLiteral("(%1, %2) to (%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
    };
    for (const Misfit &m : list)
        lines << QStringLiteral("%1 \"%2\" is drawn at %3, room %4")
                     .arg(m.widget, QString(m.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")), rect(m.drawn),
                          rect(m.room));
    return lines.join(QLatin1Char('\n'));
}

QStringList languages()
{
    return { QStringLiteral("en"), QStringLiteral("en_us"), QStringLiteral("it"),
             QStringLiteral("pl"), QStringLiteral("de"),    QStringLiteral("fr") };
}

std::unique_ptr<QTranslator> installLanguage(const QString &language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("Vxd218_") + language, QStringLiteral(VXD_TRANSLATIONS_BUILD_DIR)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace TextFit
