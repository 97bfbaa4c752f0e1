#pragma once

#include "ScreenMenu.h"

#include <QString>

// What can be done with one stored sequence: DELETE (F2) after a question,
// COPY (F3) under the first free "<name>_<n>", RENAME (F4) to a typed name.
// The menu ends after each with 1, 2 or 3, and with 0 on F1 or the red key.
// COPY and RENAME replace the held name by the copy's or the new name, which
// the list highlights afterwards. A failure is not shown here, where the
// panel would leave with the menu: a confirmed DELETE that fails, a COPY
// that fails and a RENAME that is refused or fails keep it as the notice the
// list shows once the menu has closed. A COPY or RENAME refused because the
// sequence is too long to be stored keeps why as well.
class ScreenTestSequencesOptions : public ScreenMenu
{
    Q_OBJECT
public:
    enum ExitCode { Back = 0, Deleted = 1, Copied = 2, Renamed = 3 };

    explicit ScreenTestSequencesOptions(QWidget *parent = nullptr);
    ~ScreenTestSequencesOptions() override;

    // The sequence acted on; it is also the title.
    void setTestSequenceName(const QString &name);
    QString getTestSequenceName() const;
    // The failure of the last DELETE, COPY or RENAME for the opener to show,
    // or empty.
    QString failureNotice() const;
    // Why the last COPY or RENAME failed, when the operator can do something
    // about it (the sequence is too long to be stored), or empty.
    QString failureReason() const;

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void retranslate();
    void deleteSequence();
    void copySequence();
    void renameSequence();
    // The notice, with the reason when the sequence breaks the size rule.
    void setFailureNotice(const QString &text, bool tooLong);

    QString m_name;
    QString m_failureNotice;
    QString m_failureReason;
};
