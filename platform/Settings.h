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
// file-size limit): the file then stays as it was and the values stay in the
// running program for the next save, which writes them all. So does a save
// the toolkit gives up before writing (its lock file cannot be created, the
// folder cannot take the new copy), which save() and the destructor tell of.
// Refusals form a streak (SettingsSaveStreak): one warning, with the reason,
// and one line when a save is written again; in between, a save is tried
// again when a setting changes or after a pause, not with every settings
// object made.
//
// The toolkit forgets the unsaved values of a file that is missing or empty
// once no settings object is left; while a streak runs, the store keeps one
// open, which also tries the save again after each pause.
class Settings : public QSettings
{
public:
    explicit Settings(QObject *parent = nullptr);
    ~Settings() override;

    // Saves now what is not saved yet, also while refused saves wait out
    // their pause (a change is tried at once), and tells the streak what the
    // save did. True when every setting is on the medium, as this object
    // sees them; the status() a failed save of the constructor left says
    // nothing of this one.
    bool save();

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
};
