/*
 * Turns the current appliance result into comma-separated lines: the asset lines, on request the
 * rows of its exported elements, and the overall verdict. The block writer first opens the
 * sequence stored with the result, and the row writer depends on that order, since it reads the
 * steps from the sequence store. For each element the row writer works out the step it belongs to,
 * then one helper adds the measured values and tells whether a second one adds words from the
 * step. Fields are quoted as they enter a row; the line writer only joins them.
 */
#include "ApplianceCsvExport.h"

#include "Backend.h"
#include "HFLeakageTestDetails.h"
#include "StoreLog.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"
#include "VqrTestElementId.h"
#include "ZkVqrTestElementDetails.h"
#include "ZkVqrTestResultElements.h"
#include "ZkVqrTestSequenceElements.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <type_traits>

using namespace Zk;

namespace {

// Values compared with an element's getStatus(); a status that is neither of the two is written as
// Fail.
constexpr quint8 SkippedStatus = 3;
constexpr quint8 PassStatus = 1;

// A field as RFC 4180 has it: quoted, with its quotes doubled, only when it
// holds a comma, a quote or a line break, so ordinary rows stay as they were.
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // The inner quotes are doubled before the outer pair goes on, or the outer pair would be
    // doubled too: 5" pad becomes "5"" pad".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvInteger(quint16 value)
{
    return QString::number(value);
}

// Six significant digits as C's %g; QString::number never uses the locale.
QString csvReal(float value)
{
    // Six digits hide the noise of widening a float: 0.1f gives 0.1. Large values turn to exponent
    // form: 1234567 gives 1.23457e+06.
    return QString::number(double(value), 'g', 6);
}

template<class Value>
QString csvNumber(Value value)
{
    // Chosen at compile time from the field's declared type. Whatever is not a float is passed on
    // as quint16, so an integer field wider than 16 bits would lose its high bits here.
    if constexpr (std::is_same_v<Value, float>)
        return csvReal(value);
    else
        return csvInteger(value);
}

// The translated words of the rows, listed for the translation sources.
[[maybe_unused]] const char *const csvWords[] = {
    QT_TRANSLATE_NOOP("TestResultManager", "Pass"),    QT_TRANSLATE_NOOP("TestResultManager", "Fail"),
    QT_TRANSLATE_NOOP("TestResultManager", "Skipped"), QT_TRANSLATE_NOOP("TestResultManager", "W"),
    QT_TRANSLATE_NOOP("TestResultManager", "ohms"),    QT_TRANSLATE_NOOP("TestResultManager", "mA"),
    QT_TRANSLATE_NOOP("TestResultManager", "V"),       QT_TRANSLATE_NOOP("TestResultManager", "CUT"),
    QT_TRANSLATE_NOOP("TestResultManager", "COAG"),    QT_TRANSLATE_NOOP("TestResultManager", "MONOPOLAR"),
    QT_TRANSLATE_NOOP("TestResultManager", "BIPOLAR"),
};

// Quoting comes after translating because a translation may hold a comma that the source text
// lacks. The text arrives as a variable, which the translation tools cannot extract, so a new word
// also needs an entry in csvWords.
QString word(const char *text)
{
    return csvField(QCoreApplication::translate("TestResultManager", text));
}

// Joins the fields as they are, so callers must have passed free text through csvField() already.
void writeLine(QTextStream &stream, const QStringList &fields)
{
    stream << fields.join(QLatin1Char(',')) << '\n';
}

bool isGraphPoint(quint8 id)
{
    return id == VqrIdGraphPowerTest || id == VqrIdGraphPowerTestP2P || id == VqrIdGraphCurrentTestP2P;
}

bool isExportedId(quint8 id)
{
    // The ranges rest on the numeric order of the ids: an id added between two bounds is exported
    // without further change here, but gets no value columns until appendValueColumns() has a case
    // for it.
    return (id >= VqrIdRemTest && id <= VqrIdExtPowerTest)
        || (id >= VqrIdContPowerTestP2P && id <= VqrIdExtCurrentTestP2P) || id == VqrIdUserTest;
}

const char *mismatchText(quint8 id)
{
    switch (id) {
    case VqrIdHfLeakageTest:
        return "Mismatched VQRTST_VXD218_HF";
    case VqrIdContPowerTest:
        return "Mismatched VQRTST_VXD218_POWER_CONT";
    case VqrIdGraphPowerTest:
        return "Mismatched VQRTST_VXD218_POWER_GRAPH";
    case VqrIdExtPowerTest:
        return "Mismatched VQRTST_VXD218_POWER_EXT";
    case VqrIdContPowerTestP2P:
        return "Mismatched VQRTST_VXD218_POWER_CONT_P2P";
    case VqrIdGraphPowerTestP2P:
        return "Mismatched VQRTST_VXD218_POWER_GRAPH_P2P";
    case VqrIdExtPowerTestP2P:
        return "Mismatched VQRTST_VXD218_POWER_EXT_P2P";
    case VqrIdContCurrentTestP2P:
        return "Mismatched VQRTST_VXD218_CURRENT_CONT_P2P";
    case VqrIdGraphCurrentTestP2P:
        return "Mismatched VQRTST_VXD218_CURRENT_GRAPH_P2P";
    case VqrIdExtCurrentTestP2P:
        return "Mismatched VQRTST_VXD218_CURRENT_EXT_P2P";
    default:
        return nullptr;
    }
}

// The value columns of the power and current elements, which share their
// field names; Load and Peak are quint16 or float depending on the class.
template<class Element>
void powerColumns(QStringList &row, const Element *e)
{
    // Adds twelve fields, each value followed by its unit. The order is the column order of the
    // file, as there is no header row to name the columns.
    row << csvNumber(e->EsuPowerSetting) << word("W") << csvNumber(e->LoadResistance) << word("ohms")
        << csvNumber(e->WattResult) << word("W") << csvNumber(e->mARmsResult) << word("mA")
        << csvNumber(e->RmsVoltsResult) << word("V") << csvNumber(e->PeakVoltsResult) << word("V");
}

template<class Element>
void p2pColumns(QStringList &row, const VqrTestResultElement *element)
{
    // The cast is unchecked: the caller must pick Element from the element's id. With the twelve
    // shared fields the row gains fifteen.
    const auto *e = static_cast<const Element *>(element);
    powerColumns(row, e);
    row << csvReal(e->Peak2PeakVoltsResult) << word("V") << csvReal(e->CFResult);
}

template<class Element>
void plainPowerColumns(QStringList &row, const VqrTestResultElement *element)
{
    const auto *e = static_cast<const Element *>(element);
    powerColumns(row, e);
    row << csvReal(e->CFResult);
}

} // namespace

// Keeps references only, so both stores must outlive this object. The sequence store is not const
// because writing a block opens a sequence in it.
ApplianceCsvExport::ApplianceCsvExport(const TestResultManager &results, TestSequenceManager &sequences)
    : m_results(results)
    , m_sequences(sequences)
{
}

bool ApplianceCsvExport::writeBlock(QTextStream &stream, bool full) const
{
    // The instrument's own date format (Qt::TextDate) with English day and
    // month names whatever the locale, so that files read the same everywhere.
    const QDateTime testDate = m_results.getCurrentAssetDateTime();
    // An invalid date leaves the field empty, but the line is still written.
    const QString testedOn
        = testDate.isValid() ? QLocale::c().toString(testDate, QStringLiteral("ddd MMM d hh:mm:ss yyyy")) : QString();
    writeLine(stream, { QStringLiteral("Tested on"), csvField(testedOn) });
    writeLine(stream, { QStringLiteral("Asset ID"), csvField(m_results.getCurrentAssetId()) });
    writeLine(stream, { QStringLiteral("Test Sequence"), csvField(m_results.getCurrentApplianceResultSequenceName()) });

    // The summary loads the stored sequence too, so that either form leaves
    // the sequence store alike.
    m_sequences.openTestSequence(m_results.currentApplianceResult());
    if (full) {
        stream << "Zelvo Ost-Varne" << '\n';
        writeRows(stream);
    }

    writeLine(stream,
              { QStringLiteral("Overall Result"),
                m_results.getCurrentAssetStatus() == StatusPass ? word("Pass") : word("Fail") });
    stream << '\n';
    // The stream buffers its text, so a failed write may only show in the status once the buffer
    // has gone to the device. The status also keeps an error from before this call, which then
    // gives false as well.
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

void ApplianceCsvExport::writeRows(QTextStream &stream) const
{
    const int steps = m_sequences.getCurrentTestSequenceSize();
    // Steps are matched by position alone, so when the counts differ no row gets a step, rather
    // than words from the wrong one.
    const bool match = m_results.getNumberOfUniqueTests() == steps;
    const VqrTestElementDetails *table = VqrTestElementDetails::getInstance();
    // The first point of a graph test opens a step and holds it for the
    // test's other points; every other element opens a step of its own,
    // elements of ids that are not exported included, as the test count
    // counts them.
    int step = -1;
    // With a count of 3, the first point sets remaining to 3, the next two lower it to 2 and 1 on
    // the same step, and the element after them brings it to 0 and opens the next step.
    int remaining = 0;
    for (const VqrTestResultElement *element : m_results.currentTestResults()) {
        if (!element)
            continue;
        if (remaining <= 0) {
            ++step;
        } else if (--remaining <= 0) {
            ++step;
        }
        const VqrTestSequenceElement *sequenceStep
            = (match && step < steps) ? m_sequences.getTestElementPtr(step) : nullptr;
        const quint8 id = element->id;
        if (!isExportedId(id))
            continue;
        if (!isGraphPoint(id))
            remaining = 0;

        // An id without details still gets an empty first field, so the later columns keep their
        // places.
        const VqrTestElementDetails::Details *details = table->getDetails(id);
        QStringList row { csvField(details ? details->name : QString()) };
        if (element->getStatus() == SkippedStatus) {
            row << word("Skipped");
            writeLine(stream, row);
            continue;
        }

        // A mismatch is only logged and the row is still written; the dynamic casts further on
        // take words only from a step of a fitting class.
        if (sequenceStep && sequenceStep->id != id && id != VqrIdRemTest && id != VqrIdUserTest)
            qCDebug(lcStore) << mismatchText(id);

        if (appendValueColumns(row, element, sequenceStep))
            appendStepWords(row, sequenceStep);
        // Only the point that opened the step finds remaining at 0, so later points do not restart
        // the count. A count of 0 or less makes the next element open a new step.
        if (isGraphPoint(id) && remaining == 0)
            remaining = qMax(0, TestResultManager::graphPointCount(element));
        row << (element->getStatus() == PassStatus ? word("Pass") : word("Fail"));
        writeLine(stream, row);
    }
}

bool ApplianceCsvExport::appendValueColumns(QStringList &row, const VqrTestResultElement *element,
                                            const VqrTestSequenceElement *step)
{
    // The id decides the class each static cast assumes, so a case must name the class that
    // elements of its id are built as.
    switch (element->id) {
    case VqrIdRemTest: {
        const auto *e = static_cast<const VqrTestResultElementESAREMTest *>(element);
        row << csvInteger(e->UpResult) << word("ohms") << csvInteger(e->DownResult) << word("ohms");
        return false;
    }
    case VqrIdHfLeakageTest: {
        const auto *e = static_cast<const VqrTestResultElementHfTest *>(element);
        row << csvInteger(e->EsuPowerSetting) << word("W") << csvInteger(e->LoadResistance) << word("ohms")
            << csvInteger(e->Result) << word("mA");
        // The step keeps the test code less the offset its format gives it.
        if (const auto *hf = dynamic_cast<const VqrTestSequenceElementESAHfTest *>(step)) {
            const auto code = HFLeakageTestDetails::TestCode(int(hf->testCodeIndex)
                                                             + VqrTestSequenceElementESAHfTest::TestCodeIndexOffset);
            const HFLeakageTestDetails *codes = Backend::instance()->leakageDetails();
            row << csvField(codes->testCodeCutCoagString(code)) << csvField(codes->testCodeModeString2(code));
        }
        return false;
    }
    case VqrIdContPowerTest:
        plainPowerColumns<VqrTestResultElementContPowerTest>(row, element);
        return true;
    case VqrIdGraphPowerTest:
        plainPowerColumns<VqrTestResultElementGraphPowerTest>(row, element);
        return true;
    case VqrIdExtPowerTest:
        plainPowerColumns<VqrTestResultElementExtPowerTest>(row, element);
        return true;
    case VqrIdContPowerTestP2P:
        p2pColumns<VqrTestResultElementContPowerTestP2P>(row, element);
        return true;
    case VqrIdGraphPowerTestP2P:
        p2pColumns<VqrTestResultElementGraphPowerTestP2P>(row, element);
        return true;
    case VqrIdExtPowerTestP2P:
        p2pColumns<VqrTestResultElementExtPowerTestP2P>(row, element);
        return true;
    case VqrIdContCurrentTestP2P:
        p2pColumns<VqrTestResultElementContCurrentTestP2P>(row, element);
        return true;
    case VqrIdGraphCurrentTestP2P:
        p2pColumns<VqrTestResultElementGraphCurrentTestP2P>(row, element);
        return true;
    case VqrIdExtCurrentTestP2P:
        p2pColumns<VqrTestResultElementExtCurrentTestP2P>(row, element);
        return true;
    case VqrIdUserTest: {
        const auto *e = static_cast<const VqrTestResultElementUserTest *>(element);
        // Name and units are text held in the result itself, so they are quoted where needed but
        // not translated.
        row << csvField(e->TestName.text()) << csvReal(e->Result) << csvField(e->TestUnits.text());
        return false;
    }
    default:
        return false;
    }
}

void ApplianceCsvExport::appendStepWords(QStringList &row, const VqrTestSequenceElement *step)
{
    // Stays -1 when there is no step or its class is none of the three below, and the row then
    // gets no words.
    int cutCoag = -1;
    int monoBipolar = -1;
    if (const auto *s = dynamic_cast<const VqrTestSequenceElementESAContTest *>(step)) {
        cutCoag = s->cutCoag;
        monoBipolar = s->monoBipolar;
    } else if (const auto *s = dynamic_cast<const VqrTestSequenceElementESAExtTest *>(step)) {
        cutCoag = s->cutCoag;
        monoBipolar = s->monoBipolar;
    } else if (const auto *s = dynamic_cast<const VqrTestSequenceElementESAGraphTest *>(step)) {
        cutCoag = s->cutCoag;
        monoBipolar = s->monoBipolar;
    }
    // Only 1 selects COAG or BIPOLAR: the bytes 1 and 0 give COAG,MONOPOLAR before translation,
    // and any other value reads as CUT or MONOPOLAR.
    if (cutCoag >= 0)
        row << (cutCoag == 1 ? word("COAG") : word("CUT")) << (monoBipolar == 1 ? word("BIPOLAR") : word("MONOPOLAR"));
}
