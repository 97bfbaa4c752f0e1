// A library loaded with LD_PRELOAD into a process under test. It counts the
// file-system calls that change what lies under one directory, or flush it to
// the medium, and can end the process with SIGKILL just before a chosen one,
// as a switch-off at that moment would. A test first runs the process
// counting only, to learn how many such calls it makes, then once per call
// killed before it. The log of the counted run tells in what order the calls
// came, and on which file each acted: a kill keeps what the kernel caches, so
// only that order shows whether a save flushes what a power cut would lose.
//
// Environment:
//   VXD_KILL_ROOT        the directory whose changes are counted; paths are
//                        compared after being made absolute (relative and
//                        *at() paths included) and cleared of "." and "..".
//   VXD_KILL_AT          N > 0: SIGKILL just before the Nth counted call;
//                        0 or unset: count only.
//   VXD_KILL_COUNT_FILE  receives the number of counted calls so far, after
//                        each one (so it is there however the process ends).
//   VXD_KILL_LOG         when set, receives one line per counted call, written
//                        when the call returns (or just before the kill).
//
// A log line is the call's number and name, then fields key=value, all
// separated by tabs:
//   path=      the file a path call names, or the one a descriptor was opened
//              under (kept across dup(), and moved along by a rename or by the
//              link that names a file opened with O_TMPFILE; such a file is
//              "<folder>/(unnamed)" until then)
//   from= to=  the old and the new name of a rename or a link; a link of a
//              descriptor's file (through /proc/self/fd/N or AT_EMPTY_PATH)
//              has fd= and from= the path the descriptor goes by
//   fd=        the descriptor (an open's new one)
//   file=      the file acted on as device:inode, and kind= file, folder or
//              other; for a rename the file moved, for a link the file linked,
//              for an unlink the file removed (taken before the call)
//   folder=    the folder (device:inode) whose entries a rename, link, unlink
//              or creating open changes; fromfolder= the old name's folder of
//              a rename
//   flags=     an open's creat, trunc, tmpfile, sync (O_SYNC or O_DSYNC, so
//              that each write reaches the medium before it returns)
//   sync=yes   a write through a descriptor opened with O_SYNC or O_DSYNC
//   result=    ok, or failed with errno=; killed=before instead when the
//              process was killed before the call
// All paths are absolute, with "." and ".." resolved.
//
// Counted: opens that may write (O_WRONLY, O_RDWR, O_CREAT, O_TRUNC,
// O_TMPFILE), writes, truncations, syncs (fsync, fdatasync; directories
// included) and closes of descriptors opened for writing, on descriptors
// opened under the root (or duplicated from one); renames, links and unlinks
// with a path under it; syncfs() on any descriptor and sync(), which flush
// the root's file system with everything else.
//
// Built without the sanitizers: it runs in front of the sanitizer runtime of
// the process (which then needs ASAN_OPTIONS=verify_asan_link_order=0) and
// reaches the next definition of each call through dlsym(RTLD_NEXT). Its own
// output goes through raw system calls, so that nothing it does is counted
// or intercepted. No exceptions, no allocation. The descriptor table is kept
// for a process that changes files from one thread at a time.

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Descriptors above this are not followed; a process under test opens a few dozen.
constexpr int MaxDescriptor = 4096;
// What is known of a descriptor beyond its kind is kept for those below this
// only: a larger table costs every run of a sanitized process, which scans
// the library's memory at its exit.
constexpr int MaxKnownDescriptor = 256;

enum Descriptor : unsigned char { Elsewhere = 0, UnderRoot = 1, WritableUnderRoot = 2 };

// What is known of a descriptor opened under the root.
struct DescriptorInfo
{
    // Opened with O_SYNC or O_DSYNC: each write is on the medium when it returns.
    bool synchronous;
    // Opened with O_TMPFILE and not linked yet.
    bool unnamed;
    char path[PATH_MAX];
};

std::atomic<unsigned char> g_descriptors[MaxDescriptor];
DescriptorInfo g_info[MaxKnownDescriptor];
std::atomic<long> g_calls { 0 };
char g_root[PATH_MAX];
size_t g_rootLength = 0;
char g_realRoot[PATH_MAX];
size_t g_realRootLength = 0;
long g_killAt = 0;
int g_countFd = -1;
int g_logFd = -1;

const char UnnamedSuffix[] = "/(unnamed)";
const char ProcDescriptorPrefix[] = "/proc/self/fd/";

int rawOpen(const char *path, int flags)
{
    return int(syscall(SYS_openat, AT_FDCWD, path, flags | O_CLOEXEC, 0644));
}

void rawWrite(int fd, const char *text, size_t length)
{
    while (length > 0) {
        const long n = syscall(SYS_write, fd, text, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        length -= size_t(n);
    }
}

// Drops trailing slashes, so that "/a/b/" and "/a/b" compare alike.
size_t trimmed(char *path)
{
    size_t length = strlen(path);
    while (length > 1 && path[length - 1] == '/')
        path[--length] = '\0';
    return length;
}

__attribute__((constructor)) void setUp()
{
    const int savedErrno = errno;
    const char *root = getenv("VXD_KILL_ROOT");
    if (root && root[0] == '/' && strlen(root) < sizeof g_root) {
        strcpy(g_root, root);
        g_rootLength = trimmed(g_root);
        if (realpath(g_root, g_realRoot))
            g_realRootLength = trimmed(g_realRoot);
    }
    if (const char *at = getenv("VXD_KILL_AT"))
        g_killAt = strtol(at, nullptr, 10);
    if (const char *count = getenv("VXD_KILL_COUNT_FILE"))
        g_countFd = rawOpen(count, O_WRONLY | O_CREAT | O_TRUNC);
    if (const char *log = getenv("VXD_KILL_LOG"))
        g_logFd = rawOpen(log, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND);
    errno = savedErrno;
}

// Appends part to path (a buffer of PATH_MAX) as the next component(s),
// resolving "." and ".." lexically. False when it does not fit.
bool append(char *path, size_t &length, const char *part)
{
    while (*part) {
        while (*part == '/')
            ++part;
        const char *end = part;
        while (*end && *end != '/')
            ++end;
        const size_t size = size_t(end - part);
        if (size == 0)
            break;
        if (size == 1 && part[0] == '.') {
        } else if (size == 2 && part[0] == '.' && part[1] == '.') {
            while (length > 0 && path[length - 1] != '/')
                --length;
            if (length > 1)
                --length;
            path[length] = '\0';
        } else {
            if (length + 1 + size + 1 > PATH_MAX)
                return false;
            if (length == 0 || path[length - 1] != '/')
                path[length++] = '/';
            memcpy(path + length, part, size);
            length += size;
            path[length] = '\0';
        }
        part = end;
    }
    if (length == 0) {
        path[length++] = '/';
        path[length] = '\0';
    }
    return true;
}

bool startsWith(const char *path, size_t length, const char *root, size_t rootLength)
{
    return rootLength > 0 && length >= rootLength && memcmp(path, root, rootLength) == 0
        && (length == rootLength || path[rootLength] == '/');
}

// Makes path, taken relative to dirfd as the *at() calls do, absolute in
// absolute (a buffer of PATH_MAX). False when it cannot.
bool resolve(int dirfd, const char *path, char *absolute)
{
    absolute[0] = '\0';
    if (!path)
        return false;
    const int savedErrno = errno;
    size_t length = 0;
    bool ok = true;
    if (path[0] != '/') {
        char base[PATH_MAX];
        long n = -1;
        if (dirfd == AT_FDCWD) {
            n = syscall(SYS_getcwd, base, sizeof base) > 0 ? long(strlen(base)) : -1;
        } else {
            char link[64];
            snprintf(link, sizeof link, "%s%d", ProcDescriptorPrefix, dirfd);
            n = syscall(SYS_readlinkat, AT_FDCWD, link, base, sizeof base - 1);
            if (n >= 0)
                base[n] = '\0';
        }
        ok = n > 0 && append(absolute, length, base);
    }
    ok = ok && append(absolute, length, path);
    errno = savedErrno;
    if (!ok)
        absolute[0] = '\0';
    return ok;
}

bool isUnderRoot(const char *absolute)
{
    const size_t length = strlen(absolute);
    return length > 0
        && (startsWith(absolute, length, g_root, g_rootLength)
            || startsWith(absolute, length, g_realRoot, g_realRootLength));
}

// True when path, taken relative to dirfd, lies under the root; absolute
// (a buffer of PATH_MAX) receives it made absolute.
bool underRoot(int dirfd, const char *path, char *absolute)
{
    if (g_rootLength == 0 || !path) {
        absolute[0] = '\0';
        return false;
    }
    return resolve(dirfd, path, absolute) && isUnderRoot(absolute);
}

Descriptor descriptor(int fd)
{
    return fd >= 0 && fd < MaxDescriptor ? Descriptor(g_descriptors[fd].load()) : Elsewhere;
}

DescriptorInfo *infoOf(int fd)
{
    return fd < MaxKnownDescriptor && descriptor(fd) != Elsewhere ? &g_info[fd] : nullptr;
}

void follow(int fd, Descriptor kind, const char *path = nullptr, bool synchronous = false, bool unnamed = false)
{
    if (fd < 0 || fd >= MaxDescriptor)
        return;
    if (kind != Elsewhere && fd < MaxKnownDescriptor) {
        DescriptorInfo &info = g_info[fd];
        info.synchronous = synchronous;
        info.unnamed = unnamed;
        const char *name = path ? path : "";
        const size_t length = strlen(name);
        const size_t suffix = unnamed ? sizeof UnnamedSuffix - 1 : 0;
        if (length + suffix < sizeof info.path) {
            memcpy(info.path, name, length);
            memcpy(info.path + length, UnnamedSuffix, suffix);
            info.path[length + suffix] = '\0';
        } else {
            info.path[0] = '\0';
        }
    }
    g_descriptors[fd].store(kind);
}

// A duplicate refers to the same open file: it is followed as the original.
void duplicated(int from, int to)
{
    if (to < 0 || to >= MaxDescriptor || to == from)
        return;
    const Descriptor kind = descriptor(from);
    if (to < MaxKnownDescriptor) {
        if (const DescriptorInfo *info = infoOf(from))
            g_info[to] = *info;
        else
            g_info[to] = DescriptorInfo {};
    }
    g_descriptors[to].store(kind);
}

// After a rename, the descriptors opened under the old name (or under a
// folder renamed) go by the new one.
void renamed(const char *from, const char *to)
{
    const size_t fromLength = strlen(from);
    const size_t toLength = strlen(to);
    if (fromLength == 0 || toLength == 0)
        return;
    for (int fd = 0; fd < MaxKnownDescriptor; ++fd) {
        if (descriptor(fd) == Elsewhere)
            continue;
        char *path = g_info[fd].path;
        const size_t length = strlen(path);
        if (!startsWith(path, length, from, fromLength) || length - fromLength + toLength >= PATH_MAX)
            continue;
        memmove(path + toLength, path + fromLength, length - fromLength + 1);
        memcpy(path, to, toLength);
    }
}

bool statOf(int dirfd, const char *path, int flags, struct stat &info)
{
    const int savedErrno = errno;
    const bool ok = syscall(SYS_newfstatat, dirfd, path, &info, flags) == 0;
    errno = savedErrno;
    return ok;
}

// After the link that names a file made with O_TMPFILE, the descriptors of
// that file (the one linked and its duplicates) go by the new name.
void named(int source, const char *path)
{
    struct stat linked;
    if (strlen(path) >= PATH_MAX || !statOf(source, "", AT_EMPTY_PATH, linked))
        return;
    for (int fd = 0; fd < MaxKnownDescriptor; ++fd) {
        struct stat info;
        if (descriptor(fd) == Elsewhere || !g_info[fd].unnamed || !statOf(fd, "", AT_EMPTY_PATH, info)
            || info.st_dev != linked.st_dev || info.st_ino != linked.st_ino)
            continue;
        g_info[fd].unnamed = false;
        strcpy(g_info[fd].path, path);
    }
}

// One line of the log, built before the call and finished after it.
struct Line
{
    long number = 0;
    size_t length = 0;
    char text[3 * PATH_MAX + 512];
};

void add(Line &line, const char *key, const char *value)
{
    const int n = snprintf(line.text + line.length, sizeof line.text - line.length, "\t%s=%s", key, value);
    if (n > 0)
        line.length = line.length + size_t(n) < sizeof line.text ? line.length + size_t(n) : sizeof line.text - 1;
}

void addNumber(Line &line, const char *key, long value)
{
    char number[32];
    snprintf(number, sizeof number, "%ld", value);
    add(line, key, number);
}

// The file as device:inode and its kind.
void addIdentity(Line &line, const char *key, const struct stat &info, bool withKind = true)
{
    char identity[64];
    snprintf(identity, sizeof identity, "%llu:%llu", static_cast<unsigned long long>(info.st_dev),
             static_cast<unsigned long long>(info.st_ino));
    add(line, key, identity);
    if (withKind)
        add(line, "kind", S_ISDIR(info.st_mode) ? "folder" : S_ISREG(info.st_mode) ? "file" : "other");
}

void addDescriptorIdentity(Line &line, int fd)
{
    struct stat info;
    if (statOf(fd, "", AT_EMPTY_PATH, info))
        addIdentity(line, "file", info);
}

void addPathIdentity(Line &line, const char *absolute, bool followLink)
{
    struct stat info;
    if (absolute[0] && statOf(AT_FDCWD, absolute, followLink ? 0 : AT_SYMLINK_NOFOLLOW, info))
        addIdentity(line, "file", info);
}

// The folder that holds the absolute path.
void addFolder(Line &line, const char *key, const char *absolute)
{
    const char *slash = strrchr(absolute, '/');
    if (!slash)
        return;
    char folder[PATH_MAX];
    const size_t length = slash == absolute ? 1 : size_t(slash - absolute);
    memcpy(folder, absolute, length);
    folder[length] = '\0';
    struct stat info;
    if (statOf(AT_FDCWD, folder, 0, info))
        addIdentity(line, key, info, false);
}

// The descriptor's number, the path it was opened under and its file.
void addDescriptor(Line &line, int fd)
{
    addNumber(line, "fd", fd);
    if (const DescriptorInfo *info = infoOf(fd)) {
        if (info->path[0])
            add(line, "path", info->path);
        if (info->synchronous)
            add(line, "sync", "yes");
    }
    addDescriptorIdentity(line, fd);
}

// Ends the line with its last field and writes it out.
void writeLine(Line &line, const char *key, const char *value)
{
    if (g_logFd < 0)
        return;
    add(line, key, value);
    line.text[line.length] = '\n';
    rawWrite(g_logFd, line.text, line.length + 1);
}

// Counts one call and starts its line.
void begin(Line &line, const char *call)
{
    const int savedErrno = errno;
    line.number = ++g_calls;
    const int n = snprintf(line.text, sizeof line.text, "%ld\t%s", line.number, call);
    line.length = n > 0 ? size_t(n) : 0;
    if (g_countFd >= 0) {
        // Fixed width at offset 0: the file always holds one whole number.
        char count[32];
        const int length = snprintf(count, sizeof count, "%20ld\n", line.number);
        syscall(SYS_pwrite64, g_countFd, count, size_t(length), 0L);
    }
    errno = savedErrno;
}

// Ends the process when the call is the chosen one, once its line is out.
void killIfChosen(Line &line)
{
    if (line.number != g_killAt)
        return;
    writeLine(line, "killed", "before");
    syscall(SYS_kill, syscall(SYS_getpid), SIGKILL);
}

// Finishes the line of a call that returned, keeping its errno for the caller.
void finish(Line &line, bool succeeded)
{
    const int savedErrno = errno;
    if (!succeeded)
        addNumber(line, "errno", savedErrno);
    writeLine(line, "result", succeeded ? "ok" : "failed");
    errno = savedErrno;
}

bool opensForWriting(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

bool takesMode(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

void addOpenFlags(Line &line, int flags)
{
    char text[64] = "";
    if ((flags & O_TMPFILE) == O_TMPFILE)
        strcat(text, ",tmpfile");
    else if (flags & O_CREAT)
        strcat(text, ",creat");
    if (flags & O_TRUNC)
        strcat(text, ",trunc");
    if (flags & O_DSYNC)
        strcat(text, ",sync");
    if (text[0])
        add(line, "flags", text + 1);
}

template<class Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

template<class Open>
int openCounted(const char *call, int dirfd, const char *path, int flags, Open open)
{
    char absolute[PATH_MAX];
    const bool under = underRoot(dirfd, path, absolute);
    const bool writable = under && opensForWriting(flags);
    const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
    Line line;
    if (writable) {
        begin(line, call);
        add(line, "path", absolute);
        addOpenFlags(line, flags);
        if (!unnamed && (flags & O_CREAT))
            addFolder(line, "folder", absolute);
        killIfChosen(line);
    }
    const int fd = open();
    const int savedErrno = errno;
    follow(fd, writable ? WritableUnderRoot : under ? UnderRoot : Elsewhere, absolute, (flags & O_DSYNC) != 0, unnamed);
    if (writable) {
        if (fd >= 0) {
            addNumber(line, "fd", fd);
            addDescriptorIdentity(line, fd);
        }
        errno = savedErrno;
        finish(line, fd >= 0);
    }
    errno = savedErrno;
    return fd;
}

// A call on a descriptor, counted when the descriptor was opened under the root.
template<class Call>
auto descriptorCall(const char *name, int fd, Call call) -> decltype(call())
{
    if (descriptor(fd) == Elsewhere)
        return call();
    Line line;
    begin(line, name);
    addDescriptor(line, fd);
    killIfChosen(line);
    const auto result = call();
    finish(line, result >= 0);
    return result;
}

template<class Rename>
int renameCounted(const char *call, int fromDir, const char *from, int toDir, const char *to, Rename rename)
{
    char absoluteFrom[PATH_MAX];
    char absoluteTo[PATH_MAX];
    const bool fromUnder = underRoot(fromDir, from, absoluteFrom);
    const bool toUnder = underRoot(toDir, to, absoluteTo);
    if (!fromUnder && !toUnder)
        return rename();
    Line line;
    begin(line, call);
    add(line, "from", absoluteFrom);
    add(line, "to", absoluteTo);
    addPathIdentity(line, absoluteFrom, false);
    addFolder(line, "folder", absoluteTo);
    addFolder(line, "fromfolder", absoluteFrom);
    killIfChosen(line);
    const int result = rename();
    if (result == 0)
        renamed(absoluteFrom, absoluteTo);
    finish(line, result == 0);
    return result;
}

// The descriptor whose file a link names: "/proc/self/fd/N" followed
// (AT_SYMLINK_FOLLOW), or the descriptor itself with AT_EMPTY_PATH; -1 for a
// link of a path.
int linkedDescriptor(int fromDir, const char *from, int flags)
{
    if ((flags & AT_EMPTY_PATH) && from && from[0] == '\0')
        return fromDir;
    const size_t prefix = sizeof ProcDescriptorPrefix - 1;
    if (!(flags & AT_SYMLINK_FOLLOW) || !from || strncmp(from, ProcDescriptorPrefix, prefix) != 0
        || from[prefix] == '\0')
        return -1;
    char *end = nullptr;
    const long fd = strtol(from + prefix, &end, 10);
    return *end == '\0' && fd >= 0 && fd < INT_MAX ? int(fd) : -1;
}

template<class Link>
int linkCounted(const char *call, int fromDir, const char *from, int toDir, const char *to, int flags, Link link)
{
    char absoluteTo[PATH_MAX];
    if (!underRoot(toDir, to, absoluteTo))
        return link();
    const int source = linkedDescriptor(fromDir, from, flags);
    Line line;
    begin(line, call);
    if (source >= 0) {
        addNumber(line, "fd", source);
        const DescriptorInfo *info = infoOf(source);
        add(line, "from", info && info->path[0] ? info->path : "");
        add(line, "to", absoluteTo);
        addDescriptorIdentity(line, source);
    } else {
        char absoluteFrom[PATH_MAX];
        resolve(fromDir, from, absoluteFrom);
        add(line, "from", absoluteFrom);
        add(line, "to", absoluteTo);
        addPathIdentity(line, absoluteFrom, (flags & AT_SYMLINK_FOLLOW) != 0);
    }
    addFolder(line, "folder", absoluteTo);
    killIfChosen(line);
    const int result = link();
    if (result == 0 && source >= 0)
        named(source, absoluteTo);
    finish(line, result == 0);
    return result;
}

template<class Unlink>
int unlinkCounted(const char *call, int dirfd, const char *path, Unlink unlink)
{
    char absolute[PATH_MAX];
    if (!underRoot(dirfd, path, absolute))
        return unlink();
    Line line;
    begin(line, call);
    add(line, "path", absolute);
    addPathIdentity(line, absolute, false);
    addFolder(line, "folder", absolute);
    killIfChosen(line);
    const int result = unlink();
    finish(line, result == 0);
    return result;
}

// sync() and syncfs() flush a whole file system: counted whenever there is a root.
template<class Sync>
int syncCounted(const char *call, int fd, Sync sync)
{
    if (g_rootLength == 0)
        return sync();
    Line line;
    begin(line, call);
    if (fd >= 0)
        addDescriptor(line, fd);
    killIfChosen(line);
    const int result = sync();
    finish(line, result == 0);
    return result;
}

} // namespace

using OpenFunction = int (*)(const char *, int, ...);
using OpenAtFunction = int (*)(int, const char *, int, ...);
using FcntlFunction = int (*)(int, int, ...);

#define VXD_MODE_ARGUMENT(flags, last)                                                                                 \
    mode_t mode = 0;                                                                                                   \
    if (takesMode(flags)) {                                                                                            \
        va_list arguments;                                                                                             \
        va_start(arguments, last);                                                                                     \
        mode = mode_t(va_arg(arguments, int));                                                                         \
        va_end(arguments);                                                                                             \
    }

extern "C" {

int open(const char *path, int flags, ...)
{
    VXD_MODE_ARGUMENT(flags, flags)
    static const auto real = next<OpenFunction>("open");
    return openCounted("open", AT_FDCWD, path, flags, [&] { return real(path, flags, mode); });
}

int open64(const char *path, int flags, ...)
{
    VXD_MODE_ARGUMENT(flags, flags)
    static const auto real = next<OpenFunction>("open64");
    return openCounted("open64", AT_FDCWD, path, flags, [&] { return real(path, flags, mode); });
}

int __open_2(const char *path, int flags)
{
    static const auto real = next<int (*)(const char *, int)>("__open_2");
    return openCounted("open", AT_FDCWD, path, flags, [&] { return real(path, flags); });
}

int __open64_2(const char *path, int flags)
{
    static const auto real = next<int (*)(const char *, int)>("__open64_2");
    return openCounted("open64", AT_FDCWD, path, flags, [&] { return real(path, flags); });
}

int openat(int dirfd, const char *path, int flags, ...)
{
    VXD_MODE_ARGUMENT(flags, flags)
    static const auto real = next<OpenAtFunction>("openat");
    return openCounted("openat", dirfd, path, flags, [&] { return real(dirfd, path, flags, mode); });
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    VXD_MODE_ARGUMENT(flags, flags)
    static const auto real = next<OpenAtFunction>("openat64");
    return openCounted("openat64", dirfd, path, flags, [&] { return real(dirfd, path, flags, mode); });
}

int creat(const char *path, mode_t mode)
{
    static const auto real = next<int (*)(const char *, mode_t)>("creat");
    return openCounted("creat", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, [&] { return real(path, mode); });
}

int creat64(const char *path, mode_t mode)
{
    static const auto real = next<int (*)(const char *, mode_t)>("creat64");
    return openCounted("creat64", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, [&] { return real(path, mode); });
}

int dup(int fd) __THROW
{
    static const auto real = next<int (*)(int)>("dup");
    const int result = real(fd);
    const int savedErrno = errno;
    duplicated(fd, result);
    errno = savedErrno;
    return result;
}

int dup2(int fd, int to) __THROW
{
    static const auto real = next<int (*)(int, int)>("dup2");
    const int result = real(fd, to);
    const int savedErrno = errno;
    duplicated(fd, result);
    errno = savedErrno;
    return result;
}

int dup3(int fd, int to, int flags) __THROW
{
    static const auto real = next<int (*)(int, int, int)>("dup3");
    const int result = real(fd, to, flags);
    const int savedErrno = errno;
    duplicated(fd, result);
    errno = savedErrno;
    return result;
}

// Every command's argument, an int, a pointer or none, is passed on as the
// C library itself reads it.
#define VXD_FCNTL(name)                                                                                                \
    int name(int fd, int command, ...)                                                                                 \
    {                                                                                                                  \
        va_list arguments;                                                                                             \
        va_start(arguments, command);                                                                                  \
        void *argument = va_arg(arguments, void *);                                                                    \
        va_end(arguments);                                                                                             \
        static const auto real = next<FcntlFunction>(#name);                                                           \
        const int result = real(fd, command, argument);                                                                \
        if (command == F_DUPFD || command == F_DUPFD_CLOEXEC) {                                                        \
            const int savedErrno = errno;                                                                              \
            duplicated(fd, result);                                                                                    \
            errno = savedErrno;                                                                                        \
        }                                                                                                              \
        return result;                                                                                                 \
    }

VXD_FCNTL(fcntl)
VXD_FCNTL(fcntl64)

ssize_t write(int fd, const void *buffer, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    return descriptorCall("write", fd, [&] { return real(fd, buffer, size); });
}

ssize_t pwrite(int fd, const void *buffer, size_t size, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    return descriptorCall("pwrite", fd, [&] { return real(fd, buffer, size, offset); });
}

ssize_t pwrite64(int fd, const void *buffer, size_t size, off64_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t, off64_t)>("pwrite64");
    return descriptorCall("pwrite64", fd, [&] { return real(fd, buffer, size, offset); });
}

ssize_t writev(int fd, const struct iovec *vector, int count)
{
    static const auto real = next<ssize_t (*)(int, const struct iovec *, int)>("writev");
    return descriptorCall("writev", fd, [&] { return real(fd, vector, count); });
}

ssize_t pwritev(int fd, const struct iovec *vector, int count, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const struct iovec *, int, off_t)>("pwritev");
    return descriptorCall("pwritev", fd, [&] { return real(fd, vector, count, offset); });
}

int ftruncate(int fd, off_t length) __THROW
{
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    return descriptorCall("ftruncate", fd, [&] { return real(fd, length); });
}

int ftruncate64(int fd, off64_t length) __THROW
{
    static const auto real = next<int (*)(int, off64_t)>("ftruncate64");
    return descriptorCall("ftruncate64", fd, [&] { return real(fd, length); });
}

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    return descriptorCall("fsync", fd, [&] { return real(fd); });
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    return descriptorCall("fdatasync", fd, [&] { return real(fd); });
}

int syncfs(int fd) __THROW
{
    static const auto real = next<int (*)(int)>("syncfs");
    return syncCounted("syncfs", fd, [&] { return real(fd); });
}

void sync() __THROW
{
    static const auto real = next<void (*)()>("sync");
    syncCounted("sync", -1, [&] {
        real();
        return 0;
    });
}

int close(int fd)
{
    static const auto real = next<int (*)(int)>("close");
    if (descriptor(fd) != WritableUnderRoot) {
        follow(fd, Elsewhere);
        return real(fd);
    }
    Line line;
    begin(line, "close");
    addDescriptor(line, fd);
    killIfChosen(line);
    // Forgotten before the close: another thread may get the number at once.
    follow(fd, Elsewhere);
    const int result = real(fd);
    finish(line, result == 0);
    return result;
}

int rename(const char *from, const char *to) __THROW
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    return renameCounted("rename", AT_FDCWD, from, AT_FDCWD, to, [&] { return real(from, to); });
}

int renameat(int fromDir, const char *from, int toDir, const char *to) __THROW
{
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    return renameCounted("renameat", fromDir, from, toDir, to, [&] { return real(fromDir, from, toDir, to); });
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags) __THROW
{
    static const auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return renameCounted("renameat2", fromDir, from, toDir, to, [&] { return real(fromDir, from, toDir, to, flags); });
}

int link(const char *from, const char *to) __THROW
{
    static const auto real = next<int (*)(const char *, const char *)>("link");
    return linkCounted("link", AT_FDCWD, from, AT_FDCWD, to, 0, [&] { return real(from, to); });
}

// The source may be a descriptor's /proc entry (a temp file made without a
// name); only the new name decides.
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags) __THROW
{
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    return linkCounted("linkat", fromDir, from, toDir, to, flags,
                       [&] { return real(fromDir, from, toDir, to, flags); });
}

int unlink(const char *path) __THROW
{
    static const auto real = next<int (*)(const char *)>("unlink");
    return unlinkCounted("unlink", AT_FDCWD, path, [&] { return real(path); });
}

int unlinkat(int dirfd, const char *path, int flags) __THROW
{
    static const auto real = next<int (*)(int, const char *, int)>("unlinkat");
    return unlinkCounted("unlinkat", dirfd, path, [&] { return real(dirfd, path, flags); });
}

int remove(const char *path) __THROW
{
    static const auto real = next<int (*)(const char *)>("remove");
    return unlinkCounted("remove", AT_FDCWD, path, [&] { return real(path); });
}

} // extern "C"
