/*
 * Judges from a log of file calls whether a save would survive a power cut. The log is parsed into
 * calls, which one pass replays in order, remembering by device:inode identity the last change and
 * flush of a file, and by folder the entry changes still waiting for a flush. A file renamed or
 * linked while unflushed is a fault at that moment; what is still unflushed can be told only after
 * the last call. The call numbers serve as the clock, so they must rise along the log.
 */
#include "CallOrder.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

// One line of the shim's log: its number, the call and its fields.
struct Call
{
    long number = 0;
    QByteArray name;
    QMap<QByteArray, QByteArray> fields;

    QByteArray field(const char *key) const { return fields.value(QByteArray(key)); }
    // A call without a result field counts as failed too.
    bool succeeded() const { return field("result") == "ok"; }
};

// Expects tab-separated lines such as "7, rename, result=ok, from=/r/a": the number, the name,
// then key=value fields in any order. A number that cannot be read becomes 0.
QList<Call> parse(const QByteArray &log)
{
    QList<Call> calls;
    for (const QByteArray &line : log.split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        // Skips the empty piece that split() yields after a final newline.
        if (parts.size() < 2)
            continue;
        Call call;
        call.number = parts.at(0).toLong();
        call.name = parts.at(1);
        for (int i = 2; i < parts.size(); ++i) {
            // Splits at the first '=' only, so a value may itself hold one. A part without a key
            // is dropped, and a repeated key keeps its last value.
            const int equals = parts.at(i).indexOf('=');
            if (equals > 0)
                call.fields.insert(parts.at(i).left(equals), parts.at(i).mid(equals + 1));
        }
        calls << call;
    }
    return calls;
}

const QSet<QByteArray> Opens { "open", "open64", "openat", "openat64", "creat", "creat64" };
const QSet<QByteArray> Writes { "write", "pwrite", "pwrite64", "writev", "pwritev", "ftruncate", "ftruncate64" };
const QSet<QByteArray> Flushes { "fsync", "fdatasync" };
const QSet<QByteArray> Renames { "rename", "renameat", "renameat2" };
const QSet<QByteArray> Links { "link", "linkat" };
const QSet<QByteArray> Unlinks { "unlink", "unlinkat", "remove" };

// The device of a "device:inode" identity.
QByteArray deviceOf(const QByteArray &identity)
{
    return identity.left(identity.indexOf(':'));
}

// What is known of one file (an inode) along the log.
struct FileCalls
{
    // In these fields 0 means that no such call was seen.
    long lastChange = 0;
    long lastFlush = 0;
    // The rename or link that last put it under a name, and that name.
    long placedAt = 0;
    QString placedName;
};

// A change of a folder's entries that waits for the folder's flush.
struct FolderChange
{
    long number = 0;
    QString folder;
    QString what;
};

// Holds the state of one replay. Nothing resets it, so each log needs a Checker of its own.
class Checker
{
public:
    explicit Checker(const QString &root)
        : m_roots({ QDir::cleanPath(root), QFileInfo(root).canonicalFilePath() })
    {
    }

    QStringList check(const QList<Call> &calls, const QStringList &changedFiles);

private:
    // A path of the log as on the instrument.
    QString named(const QByteArray &path) const;
    QString folderOf(const QByteArray &path) const { return QFileInfo(named(path)).path(); }
    long flushOf(const QByteArray &file) const;
    void folderChanged(const QByteArray &folder, const FolderChange &change);
    void folderFlushed(const QByteArray &folder);
    void place(const Call &call, const QString &what);

    // The root as given and with its symbolic links resolved, since the log may spell paths either
    // way. The second is empty when the root does not exist, and named() passes over it.
    QStringList m_roots;
    // Keyed by identity, not by path, so what is known of a file follows it through renames and
    // further links.
    QMap<QByteArray, FileCalls> m_files;
    QMap<QByteArray, QList<FolderChange>> m_pending;
    // The number of the last syncfs() of each device.
    QHash<QByteArray, long> m_deviceFlushes;
    long m_syncAll = 0;
    QSet<QString> m_namesChanged;
    QStringList m_faults;
};

QString Checker::named(const QByteArray &path) const
{
    const QString text = QString::fromUtf8(path);
    for (const QString &root : m_roots) {
        // The slash keeps a sibling from matching: with root /tmp/r, /tmp/r/data/a becomes
        // /data/a, while /tmp/r2/a stays as it is.
        if (!root.isEmpty() && root != QLatin1String("/") && (text == root || text.startsWith(root + QLatin1Char('/'))))
            return text.mid(root.size());
    }
    return text;
}

long Checker::flushOf(const QByteArray &file) const
{
    // The latest of the file's own flush, its device's and the last sync(). One that never
    // happened counts as 0, and value() adds no entry for an unknown file.
    return qMax(qMax(m_files.value(file).lastFlush, m_deviceFlushes.value(deviceOf(file))), m_syncAll);
}

void Checker::folderChanged(const QByteArray &folder, const FolderChange &change)
{
    // Without the folder's identity the flush cannot be told: count it as missing.
    m_pending[folder.isEmpty() ? QByteArray("?") : folder] << change;
}

void Checker::folderFlushed(const QByteArray &folder)
{
    // Whatever waits here came earlier in the log, so one flush settles all of it without
    // comparing numbers.
    m_pending.remove(folder);
}

// A rename or link that puts a file under a name: the file must be on the
// medium before its name is.
void Checker::place(const Call &call, const QString &what)
{
    const QByteArray file = call.field("file");
    if (call.field("kind") != "file" || file.isEmpty())
        return;
    FileCalls &calls = m_files[file];
    // With a write at call 5, a flush at 6 and a rename at 7, 5 > 6 is false and all is well;
    // another write at 8 before a rename at 9 gives 8 > 6, a fault. A file the log never changed
    // has 0 and passes.
    if (calls.lastChange > flushOf(file))
        m_faults << QStringLiteral("call %1 %2, but that file was not flushed (fsync or fdatasync) after its last "
                                   "write (call %3)")
                        .arg(call.number)
                        .arg(what)
                        .arg(calls.lastChange);
    calls.placedAt = call.number;
    calls.placedName = named(call.field("to"));
}

QStringList Checker::check(const QList<Call> &calls, const QStringList &changedFiles)
{
    for (const Call &call : calls) {
        if (!call.succeeded())
            continue;
        const QByteArray file = call.field("file");
        if (Opens.contains(call.name)) {
            // Opening alone changes no content; only a truncation counts as a write.
            if (call.field("flags").split(',').contains("trunc"))
                m_files[file].lastChange = call.number;
        } else if (Writes.contains(call.name)) {
            m_files[file].lastChange = call.number;
            // Change and flush then carry the same number, and a change is unflushed only when its
            // number is the greater.
            if (call.field("sync") == "yes")
                m_files[file].lastFlush = call.number;
        } else if (Flushes.contains(call.name)) {
            if (call.field("kind") == "folder")
                folderFlushed(file);
            else
                m_files[file].lastFlush = call.number;
        } else if (call.name == "syncfs") {
            const QByteArray device = deviceOf(file);
            m_deviceFlushes[device] = call.number;
            // The loop header does not advance the iterator, because erase() already returns the
            // next one.
            for (auto it = m_pending.begin(); it != m_pending.end();)
                it = deviceOf(it.key()) == device ? m_pending.erase(it) : std::next(it);
        } else if (call.name == "sync") {
            m_syncAll = call.number;
            m_pending.clear();
        } else if (Renames.contains(call.name) || Links.contains(call.name)) {
            const bool rename = Renames.contains(call.name);
            const QString to = named(call.field("to"));
            const QString what
                = QStringLiteral("%1 %2 to %3")
                      .arg(rename ? QLatin1String("renames") : QLatin1String("links"))
                      .arg(call.field("from").endsWith("/(unnamed)") ? QStringLiteral("a file made without a name")
                                                                     : named(call.field("from")))
                      .arg(to);
            place(call, what);
            folderChanged(call.field("folder"), { call.number, folderOf(call.field("to")), what });
            m_namesChanged << to;
            if (rename) {
                m_namesChanged << named(call.field("from"));
                // A move between folders changes the entries of both, and each needs its own
                // flush; within one folder a single entry is enough.
                if (call.field("fromfolder") != call.field("folder"))
                    folderChanged(call.field("fromfolder"), { call.number, folderOf(call.field("from")), what });
            }
        } else if (Unlinks.contains(call.name)) {
            const QString path = named(call.field("path"));
            folderChanged(call.field("folder"),
                          { call.number, folderOf(call.field("path")), QStringLiteral("removes %1").arg(path) });
            m_namesChanged << path;
        }
    }

    QList<FolderChange> unflushed;
    for (const QList<FolderChange> &changes : qAsConst(m_pending))
        unflushed << changes;
    // The map is ordered by folder identity; sorting reports the changes in the order of the
    // calls.
    std::sort(unflushed.begin(), unflushed.end(),
              [](const FolderChange &a, const FolderChange &b) { return a.number < b.number; });
    for (const FolderChange &change : qAsConst(unflushed)) {
        m_faults << QStringLiteral("the folder %1 was not flushed after call %2, which %3")
                        .arg(change.folder)
                        .arg(change.number)
                        .arg(change.what);
    }
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        const FileCalls &file = it.value();
        // Changes made before the placing were judged by place(). Here a rename at call 7 and a
        // write at 9 are a fault unless a flush follows, say at 10.
        if (file.placedAt > 0 && file.lastChange > file.placedAt && file.lastChange > flushOf(it.key()))
            m_faults << QStringLiteral("%1 was written again (call %2) after it was put in place (call %3), and not "
                                       "flushed after that")
                            .arg(file.placedName)
                            .arg(file.lastChange)
                            .arg(file.placedAt);
    }
    for (const QString &path : changedFiles) {
        // Compared as exact text, so changedFiles must spell paths as named() returns them.
        if (!m_namesChanged.contains(path))
            m_faults << QStringLiteral("%1 changed, but no rename, link or unlink of it is in the log: it was not "
                                       "put in place in a way this check sees")
                            .arg(path);
    }
    return m_faults;
}

} // namespace

QStringList CallOrder::faults(const QByteArray &log, const QString &root, const QStringList &changedFiles)
{
    return Checker(root).check(parse(log), changedFiles);
}
