#include "Gallery.h"

#include "GalleryData.h"
#include "GalleryIndex.h"
#include "LanguageSettings.h"
#include "ScreenStartup.h"
#include "Shot.h"
#include "SimulatedIoMicrocontroller.h"

#include <QtTest>

#include <exception>

Gallery::Gallery(const QString &outDir, GalleryEntries entries)
    : m_outDir(outDir)
    , m_entries(std::move(entries))
{
}

QStringList Gallery::languages()
{
    return { QStringLiteral("en"), QStringLiteral("en_us"), QStringLiteral("it"),
             QStringLiteral("pl"), QStringLiteral("de"),    QStringLiteral("fr") };
}

void Gallery::initTestCase()
{
    for (const QString &language : languages())
        QVERIFY2(m_outDir.mkpath(language), qPrintable(QStringLiteral("cannot create ") + m_outDir.filePath(language)));
    m_rig.start();
    GalleryData::store();
}

void Gallery::init()
{
    QFETCH(QString, language);
    m_rig.prepare();
    GalleryData::setReadings(m_rig);
    // As the language screen installs it: the compiled translation under the
    // instrument's "/home/Translations".
    Backend::instance()->languageSettings()->setCurrentLanguage(QStringLiteral("/home/Translations/Vxd218_")
                                                                + language);
}

void Gallery::cleanup()
{
    m_rig.finish();
    GalleryData::reset(m_rig);
    if (QTest::currentTestFailed())
        m_failed << QString::fromLatin1(QTest::currentDataTag());
}

void Gallery::cleanupTestCase()
{
    GalleryIndex::write(m_outDir, m_entries, languages());
}

void Gallery::render_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("entry");
    // Language by language: each picture installs its language, and a
    // change of translation is cheapest when it seldom happens.
    for (const QString &language : languages())
        for (int i = 0; i < m_entries.size(); ++i)
            QTest::newRow(qPrintable(language + QLatin1Char('/') + m_entries.at(i).name)) << language << i;
}

void Gallery::render()
{
    QFETCH(QString, language);
    QFETCH(int, entry);
    const GalleryEntry &e = m_entries.at(entry);
    Shot shot(m_rig, m_outDir.filePath(language + QLatin1Char('/') + e.name + QStringLiteral(".png")));
    try {
        e.render(shot);
    } catch (const std::exception &ex) {
        QFAIL(qPrintable(QStringLiteral("exception: ") + QString::fromLocal8Bit(ex.what())));
    } catch (...) {
        QFAIL("exception of an unknown type");
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(shot.taken(), "the picture was not taken");
    ++m_taken;
}
