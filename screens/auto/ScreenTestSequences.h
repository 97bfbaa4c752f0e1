#pragma once

#include "ScreenMenu.h"

#include <QStringList>

// The stored test sequences, one row per sequence file, opened by the setup
// menu. NEW (F2) creates an empty sequence under a typed name, EDIT (F3, the
// green key or the push) opens the sequence editor on the highlighted
// sequence, OPTION (F4) the menu that deletes, copies or renames it. F1 and
// the red key end the list with 0. Every file operation goes through the
// sequence store. A sequence whose file cannot be opened (it is damaged) is
// not edited: the list shows "Failed to open Test Sequence" instead. It can
// still be deleted.
class ScreenTestSequences : public ScreenMenu
{
    Q_OBJECT
public:
    explicit ScreenTestSequences(QWidget *parent = nullptr);
    ~ScreenTestSequences() override;

    // Reads the names from the store again; the first row is highlighted.
    void updateTestSequenceList();
    // Highlights the row of exactly that name; none when it is not listed.
    void setCurrentIndexByName(const QString &name);
    // Highlights that row when it exists; otherwise nothing changes.
    void selectIndex(int row);

    // Before an action that may write data: the modal warning when the data
    // partition is fuller than the warning level. The action goes on either
    // way.
    static void warnWhenMemoryLow();
    // The panel's arguments for the notices of these screens: the text, no
    // green key, "OK" on the red key.
    static void showNotice(ScreenBase *screen, const QString &text);
    // The text entry screen for a sequence name; true with the typed name
    // cleaned by the store's rule, false when the entry was cancelled.
    static bool enterSequenceName(QString &name);
    // Whether a cleaned name can be a listed sequence: not empty, and not
    // starting with "." (such a file would never be listed).
    static bool isUsableName(const QString &name);

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void retranslate();
    // The name of the highlighted row, or empty when no row is highlighted.
    QString highlightedName() const;
    void createSequence();
    void editSequence();
    void openOptions();

    QStringList m_names;
};
