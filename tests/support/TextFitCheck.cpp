#include "TextFitCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>

namespace TextFit {

namespace {

// Room a soft key's border leaves on each side.
const int ButtonFrame = 1;

QString nameOf(const QWidget *w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// Width of the widest line and the height of the lines' ink: the lines are
// lineSpacing apart, and the last one needs only the height of its glyphs,
// so a 20 px text in a 21 px value label fits while a second line would not.
QSize plainTextSize(const QFontMetrics &fm, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    int ink = 0;
    for (const QString &line : lines) {
        width = qMax(width, fm.horizontalAdvance(line));
        if (!line.isEmpty())
            ink = qMax(ink, fm.tightBoundingRect(line).height());
    }
    return QSize(width, (lines.size() - 1) * fm.lineSpacing() + ink);
}

// A label's text as it is laid out: rich text through a text document,
// word-wrapped text at the label's width (each word must still fit).
QSize labelTextSize(const QLabel *label, const QSize &room)
{
    const QFontMetrics fm = label->fontMetrics();
    const QString text = label->text();
    const bool rich
        = label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap())
            doc.setTextWidth(room.width());
        return QSize(int(doc.idealWidth() + 0.999), int(doc.size().height() + 0.999));
    }
    if (!label->wordWrap())
        return plainTextSize(fm, text);
    int widestWord = 0;
    for (const QString &word : text.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widestWord = qMax(widestWord, fm.horizontalAdvance(word));
    const QRect wrapped = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
    const int lines = qMax(1, (wrapped.height() + fm.lineSpacing() - 1) / fm.lineSpacing());
    return QSize(widestWord, (lines - 1) * fm.lineSpacing() + fm.ascent() + fm.descent() / 2);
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

void check(const QWidget *w, QList<Misfit> &out)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return;
        const int margin = label->margin() * 2 + qMax(0, label->indent());
        const QSize room = label->contentsRect().size() - QSize(margin, margin);
        const QSize needed = labelTextSize(label, room);
        if (needed.width() > room.width() || needed.height() > room.height())
            out << Misfit { nameOf(w), label->text(), needed, room };
        return;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        const QString text = buttonText(button);
        if (text.isEmpty())
            return;
        QSize room = button->contentsRect().size() - QSize(2 * ButtonFrame, 2 * ButtonFrame);
        if (!button->icon().isNull())
            room.rwidth() -= button->iconSize().width() + ButtonFrame;
        const QSize needed = plainTextSize(button->fontMetrics(), text);
        if (needed.width() > room.width() || needed.height() > room.height())
            out << Misfit { nameOf(w), text, needed, room };
    }
}

} // namespace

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
    }
    return out;
}

QString describe(const QList<Misfit> &list)
{
    QStringList lines;
    for (const Misfit &m : list)
        lines << QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                     .arg(m.widget, QString(m.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")))
                     .arg(m.needed.width())
                     .arg(m.needed.height())
                     .arg(m.available.width())
                     .arg(m.available.height());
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
