#pragma once

#include "Platform.h"

#include <QString>
#include <QStringList>

#include <cerrno>
#include <utility>

// While it lives, a process-wide test seam (a folder flush, a lock attempt,
// a file removal) is set to what the test hands it; when it goes, the seam
// is emptied, which gives the program its own behaviour back. Held in the
// scope that uses it, the seam is restored also when a failed check returns
// early, and it never outlives the locals its function captures, so the test
// after it starts from the program's own behaviour.
//
//     ScopedSeam refused(StoreFiles::setFileRemoval, [](const QString &) { return false; });
template<typename Seam>
class ScopedSeam
{
public:
    using Setter = void (*)(Seam);

    ScopedSeam(Setter set, Seam seam)
        : m_set(set)
    {
        m_set(std::move(seam));
    }
    ~ScopedSeam() { m_set({}); }
    ScopedSeam(const ScopedSeam &) = delete;
    ScopedSeam &operator=(const ScopedSeam &) = delete;

private:
    Setter m_set;
};

// The seam's type is told by the setter alone; the function handed in (a
// lambda) converts to it.
template<typename Seam, typename Function>
ScopedSeam(void (*)(Seam), Function) -> ScopedSeam<Seam>;

// While it lives, every folder flush fails with an I/O error, as on a worn
// card or a pulled stick, after noting the folder it was asked to flush.
class FailingDirectorySync
{
public:
    FailingDirectorySync()
        : m_seam(Platform::setDirectorySync, [this](const QString &directory) {
            m_flushed << directory;
            errno = EIO;
            return false;
        })
    {
    }

    // The folders asked to be flushed, in their order.
    QStringList flushed() const { return m_flushed; }

private:
    // Declared before the seam, so that it is still there while the seam is
    // being restored.
    QStringList m_flushed;
    ScopedSeam<Platform::DirectorySync> m_seam;
};
