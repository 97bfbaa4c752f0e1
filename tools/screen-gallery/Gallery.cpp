#include "Gallery.h"

#include "GalleryData.h"
#include "LanguageSettings.h"
#include "LanguageSettingsImpl.h"
#include "Settings.h"
#include "Shot.h"

#include <QtTest>

#include <exception>

Gallery::Gallery(const QString &outDir, GalleryEntries entries, QStringList languages)
    : m_outDir(outDir)
    , m_entries(std::move(entries))
    , m_languages(std::move(languages))
{
}

QStringList Gallery::languages()
{
    return { QStringLiteral("en"), QStringLiteral("en_us"), QStringLiteral("it"),
             QStringLiteral("pl"), QStringLiteral("de"),    QStringLiteral("fr") };
}

void Gallery::initTestCase()
{
    for (const QString &language : qAsConst(m_languages))
        QVERIFY2(m_outDir.mkpath(language), qPrintable(QStringLiteral("cannot create ") + m_outDir.filePath(language)));
    m_rig.start();
    GalleryData::store();
    GalleryData::calibrateRem();
}

void Gallery::init()
{
    QFETCH(QString, language);
    // A screen that is a window of its own took the activation with it.
    QVERIFY(QTest::qWaitForWindowActive(Canvas::instance()));
    m_rig.prepare();
    GalleryData::setReadings(m_rig);
    // As the language screen installs it: the compiled translation under the
    // instrument's "/home/Translations", loaded anew only when the language
    // changes; the setting, emptied with the others, is written each time.
    const QString path = QStringLiteral("/home/Translations/Vxd218_") + language;
    if (language != m_language)
        Backend::instance()->languageSettings()->setCurrentLanguage(path);
    else
        Settings().setValue(LanguageSettingsImpl::currentLanguageKey, path);
    m_language = language;
}

void Gallery::cleanup()
{
    // A picture that never spoke to the measurement board needs no stop.
    if (m_rig.mcu->commandIds().isEmpty()
        && m_rig.controller->getComandState() == MeasurementBoardController::CommsIdle)
        m_rig.controller->reset();
    else
        m_rig.finish();
    GalleryData::reset(m_rig);
    if (QTest::currentTestFailed())
        m_failed << QString::fromLatin1(QTest::currentDataTag());
}

void Gallery::render_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("entry");
    // Language by language: a change of translation is cheapest when it
    // seldom happens.
    for (const QString &language : qAsConst(m_languages))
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
}
