#include "StorableTextValidator.h"

#include <QLineEdit>

StorableTextValidator::StorableTextValidator(QLineEdit *field)
    : QValidator(field)
    , m_held(field->text())
{
    // The field asks the validator only after it has changed its text; what
    // was added is told apart from what it held by this copy.
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_held = text; });
    field->setValidator(this);
}

StorableTextValidator::~StorableTextValidator() = default;

QValidator::State StorableTextValidator::validate(QString &input, int &pos) const
{
    if (input == m_held)
        return Acceptable;
    // The field leaves its cursor after the text it added, so what follows
    // the cursor is what followed the insertion point; with repeated
    // characters this tells where the new ones went.
    const int tailLimit = qMin(m_held.size(), input.size() - pos);
    int tail = 0;
    while (tail < tailLimit && input.at(input.size() - 1 - tail) == m_held.at(m_held.size() - 1 - tail))
        ++tail;
    const int headLimit = qMin(m_held.size(), input.size()) - tail;
    int head = 0;
    while (head < headLimit && input.at(head) == m_held.at(head))
        ++head;

    const int addedEnd = input.size() - tail;
    QString kept;
    int keptPos = pos;
    for (int i = head; i < addedEnd; ++i) {
        if (isStorable(input.at(i)))
            kept += input.at(i);
        else if (i < pos)
            --keptPos;
    }
    if (kept.size() != addedEnd - head) {
        input = input.left(head) + kept + input.mid(addedEnd);
        pos = keptPos;
    }
    return Acceptable;
}

bool StorableTextValidator::isStorable(QChar c)
{
    const ushort code = c.unicode();
    return (code >= 0x20 && code <= 0x7e) || (code >= 0xa0 && code <= 0xff);
}

QString StorableTextValidator::storablePart(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (isStorable(c))
            kept += c;
    }
    return kept;
}
