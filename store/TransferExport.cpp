#include "TransferExport.h"

#include "AtomicFileWriter.h"
#include "LogText.h"
#include "StoreFiles.h"
#include "StoreLog.h"
#include "TestResultManager.h"
#include "TestSequenceManager.h"

#include <QDir>
#include <QTextStream>

namespace {

struct NameForm
{
    const char *prefix;
    const char *suffix;
};

NameForm nameForm(TransferExport::Kind kind)
{
    switch (kind) {
    case TransferExport::CsvFull:
    case TransferExport::CsvSummary:
        return { "CSV_Export", ".csv" };
    case TransferExport::Sequences:
        return { "Sequences", ".vqr" };
    default:
        return { "Results", ".vqr" };
    }
}

// Hands a text stream's bytes to a file through the file's own write(). A
// text stream given the file itself flushes the file's buffer when it
// flushes, past the writer's tracking of its writes: a failure there would
// be known only as "Unknown error". Through this device the stream never
// flushes the file: its buffer goes out in a tracked write or in the
// writer's commit, and either names the file system's reason.
class StreamToFile : public QIODevice
{
public:
    explicit StreamToFile(QFile &file)
        : m_file(file)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override { return m_file.write(data, length); }

private:
    QFile &m_file;
};

// Every name an export can give, whatever its stamp.
QStringList exportNameFilters()
{
    QStringList filters;
    for (const TransferExport::Kind kind :
         { TransferExport::Results, TransferExport::CsvFull, TransferExport::Sequences })
        filters << TransferExport::fileName(kind, QStringLiteral("*"));
    return filters;
}

bool writeRecords(TransferExport::Kind kind, QFile &file, const QStringList &resultFiles, TestResultManager &results,
                  TestSequenceManager &sequences, TransferExport::Count &count)
{
    switch (kind) {
    case TransferExport::Results:
        count.asked = resultFiles.size();
        count.written = results.exportApplianceResultsToFile(file, resultFiles);
        break;
    case TransferExport::Sequences: {
        const QStringList names = sequences.getTestSequenceList();
        count.asked = names.size();
        count.written = sequences.exportTestSequencesToFile(file, names);
        break;
    }
    default: {
        StreamToFile device(file);
        QTextStream stream(&device);
        count.asked = resultFiles.size();
        count.written = results.exportApplianceResultsToCsv(stream, resultFiles, kind == TransferExport::CsvFull);
        break;
    }
    }
    return count.written >= 0;
}

} // namespace

QString TransferExport::fileName(Kind kind, const QString &stamp)
{
    const NameForm form = nameForm(kind);
    return QLatin1String(form.prefix) + QLatin1Char('_') + stamp + QLatin1String(form.suffix);
}

bool TransferExport::write(Kind kind, const QString &directory, const QString &fileName, const QStringList &resultFiles,
                           TestResultManager &results, TestSequenceManager &sequences, Count &count)
{
    StoreFiles::removeStaleTemps(directory, exportNameFilters());
    AtomicFileWriter writer(QDir(directory).filePath(fileName));
    if (!writer.open()) {
        qCWarning(lcStore, "Cannot create %s: %s", qUtf8Printable(LogText::printable(writer.file().fileName())),
                  qUtf8Printable(writer.errorString()));
        return false;
    }
    count = Count();
    if (!writeRecords(kind, writer.file(), resultFiles, results, sequences, count)) {
        // A write cut short sets no error of the file's own.
        const QString why = writer.errorString().isEmpty() ? writer.file().errorString() : writer.errorString();
        qCWarning(lcStore, "Writing %s failed: %s", qUtf8Printable(LogText::printable(writer.path())),
                  qUtf8Printable(why));
        writer.discard();
        return false;
    }
    // A file that announces no records would pass for the export of an
    // empty store, when every record chosen was left out.
    if (count.asked > 0 && count.written == 0) {
        writer.discard();
        return true;
    }
    if (!writer.commit()) {
        qCWarning(lcStore, "Writing %s failed: %s", qUtf8Printable(LogText::printable(writer.path())),
                  qUtf8Printable(writer.errorString()));
        return false;
    }
    return true;
}
