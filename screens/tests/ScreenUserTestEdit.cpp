/*
 * Wraps the user test form in a screen whose caller fills it through the setters, chooses which
 * fields can be edited or seen, and reads the entries back through the getters. The getters read
 * the widgets directly and nothing is stored here, so the caller has to fetch the entries while
 * the screen still exists. F1 and F4 differ only in the exit code they end with.
 */
#include "ScreenUserTestEdit.h"

#include "ScreenUserTestEditPrivate.h"
#include "TestScreenExitCode.h"

ScreenUserTestEdit::ScreenUserTestEdit(QWidget *parent)
    : ScreenBase(parent)
    , d(new ScreenUserTestEditPrivate(this))
{
    setScreenWidget(d);
    setBackSoftKey();
    setSoftKeyText(F2, QString());
    // Not translated: the key texts of the user test are the same in every language.
    setSoftKeyText(F4, QStringLiteral("UPDATE"));
}

ScreenUserTestEdit::~ScreenUserTestEdit() = default;

void ScreenUserTestEdit::setTestName(const QString &name)
{
    d->ui.testNameTextEdit->setPlainText(name);
}

QString ScreenUserTestEdit::getTestName() const
{
    return d->ui.testNameTextEdit->toPlainText();
}

void ScreenUserTestEdit::setTestUnit(const QString &unit)
{
    d->ui.unitLineEdit->setText(unit);
}

QString ScreenUserTestEdit::getTestUnit() const
{
    return d->ui.unitLineEdit->text();
}

void ScreenUserTestEdit::setTestResult(double result)
{
    d->ui.resultBox->setValue(result);
}

double ScreenUserTestEdit::getTestResult() const
{
    return d->ui.resultBox->value();
}

void ScreenUserTestEdit::enableUnitEntry(bool enable)
{
    d->ui.unitLineEdit->setReadOnly(!enable);
}

// Read-only fields could still take the focus, so the focus policy goes too. A later
// enableUnitEntry(true) lifts only the read-only state of the unit field, not its lost focus
// policy.
void ScreenUserTestEdit::disableInput()
{
    d->ui.unitLineEdit->setReadOnly(true);
    d->ui.unitLineEdit->setFocusPolicy(Qt::NoFocus);
    d->ui.testNameTextEdit->setReadOnly(true);
    d->ui.testNameTextEdit->setFocusPolicy(Qt::NoFocus);
}

void ScreenUserTestEdit::hideUnitLabel()
{
    d->ui.label_2->hide();
}

void ScreenUserTestEdit::hideUnitEdit()
{
    d->ui.unitLineEdit->hide();
}

void ScreenUserTestEdit::showResultsBox(bool show, bool editable)
{
    d->ui.resultBox->setVisible(show);
    d->ui.resultBox->setReadOnly(!editable);
    // The encoder's push would make a read-only box editable: one that is not
    // to be edited takes no focus.
    d->ui.resultBox->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

bool ScreenUserTestEdit::isResultShown() const
{
    // isVisible() would be false whenever the screen itself is not on show, for example after it
    // has closed; isHidden() still tells what showResultsBox() chose.
    return !d->ui.resultBox->isHidden();
}

void ScreenUserTestEdit::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
        done(TestScreenExitCode::TestAborted);
        break;
    case F4:
        done(TestScreenExitCode::SettingsSaved);
        break;
    default:
        break;
    }
}
