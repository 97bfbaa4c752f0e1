#pragma once

#include <QValidator>

class QLineEdit;

// Keeps what a person adds to a text field to the characters a record can
// store, whichever way the text arrives: keys, an input method, the clipboard
// through the paste key or the field's menu, the X selection's middle-click
// paste, a drop. Only the added text is filtered: what the field held before
// (a name the program set) stays as it is. The field cuts added text to its
// length limit before it asks the validator, and a change the validator
// trims starts the field's undo history anew.
class StorableTextValidator : public QValidator
{
public:
    // Follows the field's text and becomes its validator.
    explicit StorableTextValidator(QLineEdit *field);
    ~StorableTextValidator() override;

    State validate(QString &input, int &pos) const override;

    // Records hold ISO 8859-1 text (the codec writes '?' for anything else), and a control code is no text.
    static bool isStorable(QChar c);
    static QString storablePart(const QString &text);

private:
    // The field's text before the change being validated.
    QString m_held;
};
