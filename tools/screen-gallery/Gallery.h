#pragma once

#include "GalleryEntry.h"
#include "ScreenRig.h"

#include <QDir>
#include <QObject>
#include <QStringList>

// Renders every entry in the given languages into one folder per language.
// Each picture is one QtTest data row named
// "<language>/<entry>", so a screen that fails (a failed step, the
// watchdog, an exception, an empty picture) is reported by that name and the
// others still render. The simulated instrument and the canvas are started
// once, under a throw-away root; each picture starts from an idle
// instrument, an empty settings store and fixed readings.
class Gallery : public QObject
{
    Q_OBJECT
public:
    Gallery(const QString &outDir, GalleryEntries entries, QStringList languages);

    // The six languages of the instrument, as in the translation file names.
    static QStringList languages();

    // The names of the pictures that failed.
    QStringList failed() const { return m_failed; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void render_data();
    void render();

private:
    QDir m_outDir;
    GalleryEntries m_entries;
    QStringList m_languages;
    ScreenRig m_rig;
    // The language whose translation is installed.
    QString m_language;
    QStringList m_failed;
};
