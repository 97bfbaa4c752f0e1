#pragma once

#include "HFLeakageTestDetails.h"
#include "TransferRecords.h"
#include "ZkVqrMedicalApplianceResult.h"
#include "ZkVqrStrings.h"
#include "ZkVqrTestSequenceElement.h"
#include "ZkVqrTestSequenceElements.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QFile;

// The single sequence store: the current test sequence (name, equipment class
// and steps), the sequence files in the data partition, their transfer files
// and the two reference graphs.
//
// Sequence file, little-endian: a 16-bit total length (31 + the element
// bytes), the name as 26 NUL-padded bytes, the equipment class byte, the
// element list, and the end-of-tests marker 02 FE.
//
// The steps are made by the sequence factory and kept by pointer. The store
// owns them: a step leaves the list only to be deleted, once, when nothing in
// the list still holds it. These operations free steps, every one of the
// current sequence unless the comment says otherwise:
// - openTestSequence (both), which replace the steps;
// - copyTestSequence and renameTestSequence, which open the sequence they
//   copy or rename;
// - exportTestSequencesToFile, which opens every stored sequence in turn;
// - readTestSequencesFromFile, which replaces the steps for each block;
// - deleteTestElement: the step it removes;
// - TestResultManager::sendCurrentApplianceCSVToStream, which makes the
//   result's stored sequence current;
// - the destructor.
// insertTestElement and copyTestElement free nothing, but move the steps
// after the new one to the next index. A pointer from getTestElementPtr or
// sequenceElements is valid until one of the operations above; a screen that
// keeps a step across one of them keeps its own copy or reads the sequence
// again.
class TestSequenceManager : public QObject
{
public:
    // One reference limit curve of a graph power test: equal-length vectors,
    // one entry per point, in the order the points were read.
    struct RefGraph
    {
        QVector<double> loads;  // ohms
        QVector<double> limits; // watts or milliamperes
    };
    // Which current reference curve an operation addresses; operations given
    // any other value do nothing.
    enum REF_GRAPH_ID { UPPER_LIMIT_GRAPH = 0, LOWER_LIMIT_GRAPH = 1 };
    // The unit a power test is judged in.
    enum UNIT_OF_LIMITS { LIMITS_WATTS = 0, LIMITS_MILLIAMPS = 1 };

    // A reference-graph file or an import file larger than this is not read:
    // import files come from memory sticks.
    static constexpr qint64 MaxRefGraphFileSize = 1024 * 1024;
    // An import file with more sections than this writes nothing.
    static constexpr int MaxImportSections = 256;

    // The directories as on the instrument; files are reached under the platform root.
    static const QString testSequenceDirectory;
    static const QString refGraphDirectory;

    // Makes both directories and removes temp files a cut-short save left.
    explicit TestSequenceManager(QObject *parent = nullptr);
    ~TestSequenceManager() override;

    // The tests this instrument runs: the only steps the editor adds and the
    // only ones a run records as skipped.
    static bool isInstrumentTest(quint8 id);

    void createTestSequenceDirectory();
    void createRefGraphDirectory();

    // Cleans a typed name in place: the first 25 characters, without the
    // characters a file name or the format cannot take, spaces as "_".
    static void makeValidName(QString &name);
    bool testSequenceExists(const QString &name) const;
    // Writes an empty sequence of that name (class 0); the current sequence stays.
    bool createNewTestSequence(const QString &name);
    bool removeTestSequence(const QString &name);
    // Copies the sequence under the first free name "<name>_2", "_3", ...
    // (the name cut to 22 characters) and writes that name into name, also
    // when no free name up to 25 characters was left (false). The copy is
    // the current sequence afterwards. Refused (nothing written) when the
    // sequence cannot be opened (openTestSequence) or breaks the size rule
    // (isCurrentTestSequenceTooLong); tooLong, when given, tells whether it
    // was the size rule.
    bool copyTestSequence(QString &name, bool *tooLong = nullptr);
    // Stores the sequence under the new name, holding the new name inside,
    // and then removes the old file: all or nothing. Refused (nothing
    // written) when anything already stands under the new name, when the new
    // name holds a control character, when the old file cannot be opened
    // (openTestSequence), or when the sequence breaks the size rule
    // (isCurrentTestSequenceTooLong; tooLong, when given, tells whether it
    // was that).
    // When the write or the removal of the old file fails, the new file is
    // removed again and the old file stays as it was; false then, with the
    // old sequence current under the name it was opened with. Only when the
    // new file cannot be removed either do both files stay, with the same
    // steps, and a warning names both.
    bool renameTestSequence(const QString &oldName, const QString &newName, bool *tooLong = nullptr);
    // The stored sequences' names, sorted ignoring case.
    QStringList getTestSequenceList() const;

    // Reads a sequence file into the current sequence; false (the current
    // sequence unchanged) when it cannot be read or is damaged. A file holds
    // no checksum, so it is taken only whole: its length field counts every
    // byte of it, it ends with the end-of-tests marker, and its steps fill
    // the bytes before the marker exactly, none running past them. A damaged
    // file is named in a warning with what is wrong; it is neither run,
    // edited, copied, renamed nor exported, but it can be removed. Steps of
    // an id the unit does not know are passed over by their length.
    bool openTestSequence(const QString &name);
    // Makes the sequence stored with an appliance result current; always true.
    bool openTestSequence(const Zk::VqrMedicalApplianceResult &result);

    // True when every step may run on this instrument.
    bool isValidCurrentTestSequence() const;
    // True when the current sequence breaks the size rule
    // (Zk::VqrTestSequenceBlock::MaxWithRunResults): its steps and the
    // largest result a run of them can make do not fit one result record.
    // Such a sequence is never saved, and a stored one is not run.
    bool isCurrentTestSequenceTooLong() const;
    int getCurrentTestSequenceSize() const;
    QString getCurrentTestSequenceName() const;
    // One display line per step: "<n>: <name> - <code>".
    void getCurrentTestNames(QStringList &lines) const;

    // Inserts a default step of a test this instrument runs after index (at
    // the start below 0, at the end past the last step); other ids do nothing.
    void insertTestElement(quint8 id, int index);
    void deleteTestElement(int index);
    // Inserts a copy of the step at index right after it.
    void copyTestElement(int index);
    // The step at index, or null outside the list; the store's, valid until
    // an operation that frees steps (see the class comment).
    Zk::VqrTestSequenceElement *getTestElementPtr(int index) const;

    // The element-list bytes of the current steps.
    void copyTestDataIntoByteArray(QByteArray &data) const;
    // Replaces the file of the current name. False when the name cannot be a
    // file or holds a control character, the sequence is too long
    // (isCurrentTestSequenceTooLong), or any write fails.
    bool saveCurrentTestSequence();

    // Transfer files. Each writes at the file's position and returns false
    // when a record could not be written whole; a sequence that breaks the
    // size rule is not written (with a warning).
    bool appendStartOfTransferToFile(QFile &file, int count);
    bool appendCurrentTestSequenceToFile(QFile &file);
    bool appendEndOfTransferToFile(QFile &file);
    // Writes every stored sequence that can be opened, announcing exactly the
    // number written, which it returns (-1 when the file could not be written).
    int exportTestSequencesToFile(QFile &file);
    // The same for the named sequences, in the order given. A sequence left
    // out is named in a warning: one that cannot be opened
    // (openTestSequence), and one that breaks the size rule, as a file
    // stored before the rule may, since the unit's own import would refuse
    // it. The caller compares the count with the names it gave.
    int exportTestSequencesToFile(QFile &file, const QStringList &names);
    // Saves every whole sequence block of a sequences file, passing over
    // records of another kind. Returns how many when it took the whole file
    // (TransferRecords::importFrom), and -1 when it did not or the file holds
    // records but no sequence block; what was saved stays. A block whose name
    // holds a control character, whose length does not end it where its
    // record ends, or that is too long (isCurrentTestSequenceTooLong) is not
    // saved, and the file is then not taken whole.
    // Afterwards the current sequence has the last block's name and class
    // and no steps. count, when given, tells how many were announced and
    // saved, also of a file not taken whole.
    int readTestSequencesFromFile(QFile &file, TransferRecords::ImportCount *count = nullptr);

    QString sequenceName() const { return m_sequenceName.text(); }
    int equipmentClass() const { return m_equipmentClass; }
    // The steps of the current sequence in order.
    const QList<Zk::VqrTestSequenceElement *> &sequenceElements() const { return m_sequenceElements; }

    // Reference graphs. A reference-graph file, named as its graph, holds
    // "[REFGRAPH]", then "<name>,<point count>", then one "<load>,<limit>"
    // line per point.

    // The graph files' names (no directories, no hidden files), sorted ignoring case.
    QStringList getRefGraphList() const;
    // Loads the named graph file into the upper or lower graph. A file that
    // cannot be opened leaves the graph as it was; a second line without a
    // count empties it. Reading stops at the end of the file whatever the
    // count says.
    void setRefGraph(REF_GRAPH_ID id, const QString &name);
    void setRefGraph(REF_GRAPH_ID id, RefGraph graph);
    void setEmptyRefGraph(REF_GRAPH_ID id);
    // Copies the two current reference curves out.
    void getCurrentRefGraphs(RefGraph &upper, RefGraph &lower) const;
    // Loads both current graphs from a graph step's point tables (at most 20
    // points each).
    void setCurrentRefGraphs(const Zk::VqrTestSequenceElementESAGraphTest *element);
    // Writes both current graphs into a graph step's point tables: at most 20
    // points, each value truncated and held within 0..65535; entries past the
    // counts keep what they held.
    void getCurrentRefGraphs(Zk::VqrTestSequenceElementESAGraphTest *element) const;
    // The limits at a load, interpolated linearly between the graph points
    // and held at the end values beyond them. Without an upper graph the
    // upper limit is 500 (watts) or 8000 (milliamperes); without a lower
    // graph the lower limit is 0. Results are held within 0..65535.
    void getGraphLimits(int load, quint16 &upperLimit, quint16 &lowerLimit, bool limitsInWatts) const;
    // Writes one graph file per "[REFGRAPH]" section of an import file, named
    // by the text before the first comma of the section's second line. Text
    // before the first marker is a section only when its second line holds a
    // name and a point count; otherwise (a comment, a blank line, a
    // byte-order mark) it is passed over. A section whose name could not be a
    // plain file of the graph directory (empty, a leading dot, a "/", a "\\"
    // or a control character) is refused. False when any section failed, or
    // (nothing written) when the file is larger than MaxRefGraphFileSize or
    // holds more than MaxImportSections sections. The refused sections are
    // named in one warning per file by their count and the first name, and
    // so are the sections that could not be written.
    bool readRefGraphsFromFile(QFile &file);

private:
    // Saves the current sequence, saying why it refused it at the level
    // given (Zk::VqrUtils::reportRefusal).
    bool saveSequence(QtMsgType refusalLevel);
    // The whole sequence file of the current sequence, or empty when it is
    // too long (refusedAsTooLong). Every save, copy, rename and import
    // writes through it.
    QByteArray currentSequenceFile(QtMsgType refusalLevel) const;
    // The current sequence's transfer record, or empty when it is too long
    // (refusedAsTooLong, with a warning) or its record cannot be written.
    QByteArray currentSequenceBlock() const;
    // True, saying why at the level given, when the current sequence breaks
    // the size rule; fileSize is what its file takes.
    bool refusedAsTooLong(int fileSize, QtMsgType refusalLevel) const;
    // Replaces the current steps with those of an element list.
    void setElementsFrom(const QByteArray &elementList);
    // Makes elements the current steps and deletes the steps it drops.
    void replaceElements(const QList<Zk::VqrTestSequenceElement *> &elements);
    bool writeSequenceFile(const QString &name, const QByteArray &bytes, QtMsgType refusalLevel);
    // Names typed here never hold a control character; one read from a
    // transfer file may, and is not made a file name (saying why at the
    // level given).
    bool refusedAsNewSequenceName(const QString &name, QtMsgType refusalLevel) const;

    Zk::VqrFixedLengthString<26> m_sequenceName;
    QList<Zk::VqrTestSequenceElement *> m_sequenceElements;
    quint8 m_equipmentClass = 0;
    RefGraph m_upperRefGraph;
    RefGraph m_lowerRefGraph;
    // The test-code texts of the display lines.
    mutable HFLeakageTestDetails m_codeTexts;
};
