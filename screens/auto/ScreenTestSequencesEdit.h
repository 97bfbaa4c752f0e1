#pragma once

#include "ScreenMenu.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace Zk {
class VqrTestSequenceElement;
}

// The editor of one stored test sequence, opened by the sequence list on the
// sequence store's current sequence. ADD (F2) inserts a step through the add
// menus after the highlighted one, OPTIONS (F4) deletes or copies the
// highlighted step, EDIT (F3, the green key or the push) opens the step's
// settings screen in its editing form and takes the saved values back into
// the step. All of it happens in memory; F1 or the red key leave, asking
// "Save changes?" once anything was done, and only YES writes the file. A
// save that fails (a full data partition, a name that cannot be stored) is
// shown, and the editor stays open with the changes, still modified: the
// next LEAVE asks again, and NO discards them. The editor always ends with 0.
//
// Steps of a kind the element details table does not know get no row, so a
// row stands for the step it names, not for the step of its number.
class ScreenTestSequencesEdit : public ScreenMenu
{
    Q_OBJECT
public:
    explicit ScreenTestSequencesEdit(QWidget *parent = nullptr);
    ~ScreenTestSequencesEdit() override;

    void setTestSequenceName(const QString &name);
    QString getTestSequenceName() const;
    // Makes the named sequence the store's current one and lists its steps.
    // False when the file cannot be opened (it cannot be read, or it is
    // damaged): the host then does not run the editor. The editor is left
    // with an empty sequence of that name all the same, so that nothing done
    // here can reach the sequence that was current before.
    bool getTestListFromFile();
    // Lists the current sequence's steps again; the first row is highlighted.
    void updateTestList();

    bool isModified() const { return m_modified; }

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;
    // The index in the current sequence of the step a row names, -1 for no
    // row; a subclass showing the steps maps its rows through it as well.
    int stepOfRow(int row) const;

private:
    void retranslate();
    void showName();
    void addStep(int row);
    void stepOptions(int row);
    void editStep(int row);
    void leave();
    // Says why the save failed: a sequence too long to store, or a write
    // that failed.
    void showSaveFailure();
    // The store's current sequence under the edited name, so that YES
    // writes this sequence's file whatever name the file held inside.
    void makeCurrentUnderName(bool withSteps);

    void editRemStep(Zk::VqrTestSequenceElement *step);
    void editUserStep(Zk::VqrTestSequenceElement *step);
    void editHfStep(Zk::VqrTestSequenceElement *step);
    void editPowerStep(Zk::VqrTestSequenceElement *step);

    QString m_name;
    QStringList m_rows;
    bool m_modified = false;
    QVector<int> m_rowSteps;
};
