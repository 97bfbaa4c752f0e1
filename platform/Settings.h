#pragma once

#include <QSettings>

// The program's settings store: a default QSettings (named and placed at
// start-up by install()) whose saves survive a power loss and are never cut.
//
// QSettings saves by writing a new file, flushing it and renaming it over the
// old one, but leaves the rename in the directory's cache: a power loss soon
// after can bring back the old settings. When the file was replaced while
// this object lived, by its own save or another's, the destructor saves what
// is pending and flushes the directory.
//
// The file is written in the toolkit's INI format by SettingsIniFormat, which
// refuses a save whose new copy cannot be written whole (a full partition, a
// file-size limit): the file then stays as it was, a warning says why, and
// the values stay pending for the next save, which writes them all. A save
// the toolkit gives up before writing (its lock file cannot be created, the
// folder cannot take the new copy) is warned of by the destructor.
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
    // The folder under the root (Platform::path).
    static QString directory();
    // The settings file in use: "<folder>/Zelvo/VXD218.conf" of the folder
    // the last install() placed the settings in, and before any install() the
    // instrument's file under the root.
    static QString filePath();
    // Names the application and places a default QSettings (and Settings) in
    // directory(), or in another folder (a test's own), whose file is then
    // "<folder>/Zelvo/VXD218.conf". A QSettings opened in the native format
    // by its names finds the same file.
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
    int m_refusedWrites = 0;
};
