#pragma once

#include <QStringList>

class QTextStream;
class TestResultManager;
class TestSequenceManager;

namespace Zk {
class VqrTestResultElement;
class VqrTestSequenceElement;
} // namespace Zk

// Writes the result store's current appliance result as one block of
// comma-separated lines: the asset lines, in full one row per result element,
// and the overall result. A row of a power or HF leakage test carries the
// words of its sequence step when the sequence stored with the result has one
// step per test. Writing makes that stored sequence the sequence store's
// current one.
//
// No header row; a field holding a comma, a quote or a line break is quoted
// as RFC 4180 has it. The words of the rows are translated in the context of
// TestResultManager, where they have always been.
class ApplianceCsvExport
{
public:
    ApplianceCsvExport(const TestResultManager &results, TestSequenceManager &sequences);

    // False when the stream did not take every line (a full or pulled USB stick).
    bool writeBlock(QTextStream &stream, bool full) const;

private:
    // One row per element; the points of a graph test share one step.
    void writeRows(QTextStream &stream) const;
    // The value columns of an element of an exported id, then the step's HF
    // leakage words; true when the row takes the step's cut/coag and
    // mono/bipolar words.
    static bool appendValueColumns(QStringList &row, const Zk::VqrTestResultElement *element,
                                   const Zk::VqrTestSequenceElement *step);
    // The step's cut/coag and mono/bipolar words, only from a step whose own
    // class carries the two bytes.
    static void appendStepWords(QStringList &row, const Zk::VqrTestSequenceElement *step);

    const TestResultManager &m_results;
    TestSequenceManager &m_sequences;
};
