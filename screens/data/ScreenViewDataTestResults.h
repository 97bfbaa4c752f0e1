#pragma once

#include "ScreenMenu.h"

#include <QStringList>
#include <QVector>

// The tests of the result store's current result, one numbered line each
// with its outcome ("Pass", "Fail", "Skipped"); the points of a graph test
// make one line, "Fail" when any point failed. VIEW (F2, the green key or the
// push) opens the stored-result view of the highlighted test, unless it was
// skipped. F1 and the red key close it with 0.
class ScreenViewDataTestResults : public ScreenMenu
{
    Q_OBJECT
public:
    explicit ScreenViewDataTestResults(QWidget *parent = nullptr);
    ~ScreenViewDataTestResults() override;

    // The sequence name shown above the list.
    void setName(const QString &name);
    QString getName() const;
    // Builds the lines from the current result; run once before exec().
    void updateResultList();

    // The lines as shown.
    QStringList lines() const { return m_lines; }

protected:
    bool event(QEvent *event) override;
    void softKeyPressed(ScreenBase::SoftKey key) override;

private:
    void retranslate();
    void openView(int line);

    QString m_name;
    bool m_nameSet = false;
    // The element details names of the current result's elements.
    QStringList m_testNames;
    // Per line: where its elements start in the current result, and how many
    // there are (a graph test's points, at least one and never past the end).
    QVector<int> m_resultIndexes;
    QVector<int> m_elementCounts;
    QStringList m_lines;
};
