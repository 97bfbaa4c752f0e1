#pragma once

#include <QSettings>

// The program's settings store: a default QSettings (named and placed at
// start-up by install()) whose saves survive a power loss.
//
// QSettings saves by writing a new file, flushing it and renaming it over the
// old one, but leaves the rename in the directory's cache: a power loss soon
// after can bring back the old settings. When the file was replaced while
// this object lived, by its own save or another's, the destructor saves what
// is pending and flushes the directory.
class Settings : public QSettings
{
public:
    explicit Settings(QObject *parent = nullptr);
    ~Settings() override;

    // Where the settings live, for the program, its tests and its benchmarks
    // alike.
    //
    // The organisation and application names ("Zelvo", "VXD218"), which name
    // the settings file.
    static QString organizationName();
    static QString applicationName();
    // The folder of the settings on the instrument ("/mnt/data/settings") and
    // the file in it ("/mnt/data/settings/Zelvo/VXD218.conf").
    static QString instrumentDirectory();
    static QString instrumentFilePath();
    // The same under the root (Platform::path).
    static QString directory();
    static QString filePath();
    // Names the application and places a default QSettings (and Settings) in
    // directory(), or in another folder (a test's own), whose file is then
    // "<folder>/Zelvo/VXD218.conf".
    static void install();
    static void install(const QString &folder);

private:
    // What tells one version of a file from another: a save makes a new file
    // under the name, with its own inode and times.
    struct FileStamp
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;

        bool operator==(const FileStamp &other) const;
        bool operator!=(const FileStamp &other) const { return !(*this == other); }
    };
    static FileStamp stampOf(const QString &path);

    FileStamp m_stamp;
};
