// A library loaded with LD_PRELOAD into a process under test. It counts the
// file-system calls that change what lies under one directory, and can end
// the process with SIGKILL just before a chosen one, as a switch-off at that
// moment would. A test first runs the process counting only, to learn how
// many such calls it makes, then once per call killed before it.
//
// Environment:
//   VXD_KILL_ROOT        the directory whose changes are counted; paths are
//                        compared after being made absolute (relative and
//                        *at() paths included) and cleared of "." and "..".
//   VXD_KILL_AT          N > 0: SIGKILL just before the Nth counted call;
//                        0 or unset: count only.
//   VXD_KILL_COUNT_FILE  receives the number of counted calls so far, after
//                        each one (so it is there however the process ends).
//   VXD_KILL_LOG         when set, receives one line per counted call: its
//                        number, the call and the path or descriptor.
//
// Counted: opens that may write (O_WRONLY, O_RDWR, O_CREAT, O_TRUNC,
// O_TMPFILE), writes, truncations, syncs (fsync, fdatasync; directories
// included) and closes of descriptors opened for writing, on descriptors
// opened under the root; renames, links and unlinks with a path under it.
//
// Built without the sanitizers: it runs in front of the sanitizer runtime of
// the process (which then needs ASAN_OPTIONS=verify_asan_link_order=0) and
// reaches the next definition of each call through dlsym(RTLD_NEXT). Its own
// output goes through raw system calls, so that nothing it does is counted
// or intercepted. No exceptions, no allocation.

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
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Descriptors above this are not followed; a process under test opens a few dozen.
constexpr int MaxDescriptor = 4096;

enum Descriptor : unsigned char { Elsewhere = 0, UnderRoot = 1, WritableUnderRoot = 2 };

std::atomic<unsigned char> g_descriptors[MaxDescriptor];
std::atomic<long> g_calls { 0 };
char g_root[PATH_MAX];
size_t g_rootLength = 0;
char g_realRoot[PATH_MAX];
size_t g_realRootLength = 0;
long g_killAt = 0;
int g_countFd = -1;
int g_logFd = -1;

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

// True when path, taken relative to dirfd as the *at() calls do, lies under the root.
bool underRoot(int dirfd, const char *path)
{
    if (g_rootLength == 0 || !path)
        return false;
    const int savedErrno = errno;
    char absolute[PATH_MAX];
    size_t length = 0;
    absolute[0] = '\0';
    bool ok = true;
    if (path[0] != '/') {
        char base[PATH_MAX];
        long n = -1;
        if (dirfd == AT_FDCWD) {
            n = syscall(SYS_getcwd, base, sizeof base) > 0 ? long(strlen(base)) : -1;
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            n = syscall(SYS_readlinkat, AT_FDCWD, link, base, sizeof base - 1);
            if (n >= 0)
                base[n] = '\0';
        }
        ok = n > 0 && append(absolute, length, base);
    }
    ok = ok && append(absolute, length, path);
    errno = savedErrno;
    return ok
        && (startsWith(absolute, length, g_root, g_rootLength)
            || startsWith(absolute, length, g_realRoot, g_realRootLength));
}

Descriptor descriptor(int fd)
{
    return fd >= 0 && fd < MaxDescriptor ? Descriptor(g_descriptors[fd].load()) : Elsewhere;
}

void follow(int fd, Descriptor kind)
{
    if (fd >= 0 && fd < MaxDescriptor)
        g_descriptors[fd].store(kind);
}

// Counts one call; ends the process when it is the chosen one.
void counted(const char *call, const char *path, int fd = -1)
{
    const int savedErrno = errno;
    const long number = ++g_calls;
    char line[PATH_MAX + 128];
    if (g_logFd >= 0) {
        const int length = path ? snprintf(line, sizeof line, "%ld %s %s%s\n", number, call, path,
                                           number == g_killAt ? " (killed before)" : "")
                                : snprintf(line, sizeof line, "%ld %s fd %d%s\n", number, call, fd,
                                           number == g_killAt ? " (killed before)" : "");
        rawWrite(g_logFd, line, size_t(length < int(sizeof line) ? length : int(sizeof line) - 1));
    }
    if (g_countFd >= 0) {
        // Fixed width at offset 0: the file always holds one whole number.
        const int length = snprintf(line, sizeof line, "%20ld\n", number);
        syscall(SYS_pwrite64, g_countFd, line, size_t(length), 0L);
    }
    if (number == g_killAt)
        syscall(SYS_kill, syscall(SYS_getpid), SIGKILL);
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

template<class Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

template<class Open>
int openCounted(const char *call, int dirfd, const char *path, int flags, Open open)
{
    const bool under = underRoot(dirfd, path);
    const bool writable = under && opensForWriting(flags);
    if (writable)
        counted(call, path);
    const int fd = open();
    follow(fd, writable ? WritableUnderRoot : under ? UnderRoot : Elsewhere);
    return fd;
}

void countWrite(const char *call, int fd)
{
    if (descriptor(fd) != Elsewhere)
        counted(call, nullptr, fd);
}

} // namespace

using OpenFunction = int (*)(const char *, int, ...);
using OpenAtFunction = int (*)(int, const char *, int, ...);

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

ssize_t write(int fd, const void *buffer, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    countWrite("write", fd);
    return real(fd, buffer, size);
}

ssize_t pwrite(int fd, const void *buffer, size_t size, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t, off_t)>("pwrite");
    countWrite("pwrite", fd);
    return real(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void *buffer, size_t size, off64_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t, off64_t)>("pwrite64");
    countWrite("pwrite64", fd);
    return real(fd, buffer, size, offset);
}

ssize_t writev(int fd, const struct iovec *vector, int count)
{
    static const auto real = next<ssize_t (*)(int, const struct iovec *, int)>("writev");
    countWrite("writev", fd);
    return real(fd, vector, count);
}

ssize_t pwritev(int fd, const struct iovec *vector, int count, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const struct iovec *, int, off_t)>("pwritev");
    countWrite("pwritev", fd);
    return real(fd, vector, count, offset);
}

int ftruncate(int fd, off_t length) __THROW
{
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    countWrite("ftruncate", fd);
    return real(fd, length);
}

int ftruncate64(int fd, off64_t length) __THROW
{
    static const auto real = next<int (*)(int, off64_t)>("ftruncate64");
    countWrite("ftruncate64", fd);
    return real(fd, length);
}

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    countWrite("fsync", fd);
    return real(fd);
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    countWrite("fdatasync", fd);
    return real(fd);
}

int close(int fd)
{
    static const auto real = next<int (*)(int)>("close");
    if (descriptor(fd) == WritableUnderRoot)
        counted("close", nullptr, fd);
    follow(fd, Elsewhere);
    return real(fd);
}

int rename(const char *from, const char *to) __THROW
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    if (underRoot(AT_FDCWD, from) || underRoot(AT_FDCWD, to))
        counted("rename", to);
    return real(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to) __THROW
{
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    if (underRoot(fromDir, from) || underRoot(toDir, to))
        counted("renameat", to);
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags) __THROW
{
    static const auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    if (underRoot(fromDir, from) || underRoot(toDir, to))
        counted("renameat2", to);
    return real(fromDir, from, toDir, to, flags);
}

int link(const char *from, const char *to) __THROW
{
    static const auto real = next<int (*)(const char *, const char *)>("link");
    if (underRoot(AT_FDCWD, to))
        counted("link", to);
    return real(from, to);
}

// The source may be a descriptor's /proc entry (a temp file made without a
// name); only the new name decides.
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags) __THROW
{
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    if (underRoot(toDir, to))
        counted("linkat", to);
    return real(fromDir, from, toDir, to, flags);
}

int unlink(const char *path) __THROW
{
    static const auto real = next<int (*)(const char *)>("unlink");
    if (underRoot(AT_FDCWD, path))
        counted("unlink", path);
    return real(path);
}

int unlinkat(int dirfd, const char *path, int flags) __THROW
{
    static const auto real = next<int (*)(int, const char *, int)>("unlinkat");
    if (underRoot(dirfd, path))
        counted("unlinkat", path);
    return real(dirfd, path, flags);
}

int remove(const char *path) __THROW
{
    static const auto real = next<int (*)(const char *)>("remove");
    if (underRoot(AT_FDCWD, path))
        counted("remove", path);
    return real(path);
}

} // extern "C"
