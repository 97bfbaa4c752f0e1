#include "LanguageSettingsImpl.h"
#include "ScreenLanguagePrivate.h"
#include "Settings.h"
#include "TestRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

namespace {
QString hello()
{
    return QCoreApplication::translate("tst_LanguageSettings", "Hello");
}

// Counts the language-change events that installing a translator sends.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};
// Collects the catalogue's lines with their categories and passes every other
// message on to the handler before it.
struct CatalogueLines
{
    static QStringList lines;
    static QtMessageHandler previous;
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.startsWith(QLatin1String("ms_translatedNameMap count ")))
            lines.append(QString::fromLatin1(context.category) + QLatin1String(": ") + message);
        else
            previous(type, context, message);
    }
};
QStringList CatalogueLines::lines;
QtMessageHandler CatalogueLines::previous = nullptr;
} // namespace

// The language service against translation files under the test's root. The
// fixtures hold one text, "Hello", in English, German and French; the
// translator installed by one test stays in force for the next, as it would
// in the program.
class tst_LanguageSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shippedTranslationsAndLanguageListAreInstalledAndLoad();
    void freshStoreInstallsTheEnglishFile();
    void choosingALanguageStoresItAndSwitchesTheTexts();
    void missingTranslationKeepsTheTextsButIsStored();
    void catalogueListsTranslationFilesWithTheirIsoNames();
    void missingLanguageListLeavesTheCatalogueWithoutNames();
    void languageChosenByEnumerationStoresItsFilePath();
    void catalogueLinesAreDebugOfTheLanguageCategoryOffByDefault_data();
    void catalogueLinesAreDebugOfTheLanguageCategoryOffByDefault();

private:
    void installFixtures();
    void writeTranslationsDirectory(const QStringList &files);

    std::unique_ptr<TestRoot> m_root;
    QString m_previousDirectory;
    LanguageChangeCounter m_changes;
};

void tst_LanguageSettings::init()
{
    m_root = std::make_unique<TestRoot>();
    m_previousDirectory = QDir::currentPath();
    // Each test reads the language list of its own root.
    ScreenLanguagePrivate::ms_translatedNameMap.clear();
    m_changes.count = 0;
    QCoreApplication::instance()->installEventFilter(&m_changes);
}

void tst_LanguageSettings::cleanup()
{
    QCoreApplication::instance()->removeEventFilter(&m_changes);
    QDir::setCurrent(m_previousDirectory);
    m_root.reset();
}

void tst_LanguageSettings::installFixtures()
{
    for (const char *language : { "en", "de", "fr" }) {
        const QString target = m_root->root()->path(QStringLiteral("/home/Translations/Vxd218_%1.qm").arg(language));
        QFile::remove(target);
        QVERIFY(QFile::copy(QStringLiteral(VXD_LANG_FIXTURES "/fixture_%1.qm").arg(language), target));
    }
}

// A working directory of its own with a "Translations" directory of empty files.
void tst_LanguageSettings::writeTranslationsDirectory(const QStringList &files)
{
    QVERIFY(QDir().mkpath(m_root->root()->path("/work/Translations")));
    for (const QString &file : files)
        QVERIFY(m_root->root()->writeFile("/work/Translations/" + file, QByteArray()));
    QVERIFY(QDir::setCurrent(m_root->root()->path("/work")));
}

void tst_LanguageSettings::shippedTranslationsAndLanguageListAreInstalledAndLoad()
{
    for (const char *language : { "en", "en_us", "it", "pl", "de", "fr" }) {
        const QString file = QStringLiteral("/home/Translations/Vxd218_%1.qm").arg(language);
        QTranslator translator;
        QVERIFY2(translator.load(m_root->root()->path(file)), qPrintable(file));
    }
    writeTranslationsDirectory({});
    LanguageSettingsImpl settings;
    settings.initialise();
    QVERIFY(ScreenLanguagePrivate::ms_translatedNameMap.size() > 150);
    QCOMPARE(settings.translatedLanguageName(QLocale::English), QString("English"));
    QCOMPARE(settings.translatedLanguageName(QLocale::German), QString("German"));
    QCOMPARE(settings.translatedLanguageName(QLocale::French), QString("French"));
    QCOMPARE(settings.translatedLanguageName(QLocale::Polish), QString("Polish"));
    QCOMPARE(settings.translatedLanguageName(QLocale::Italian), QString("Italian"));
}

void tst_LanguageSettings::freshStoreInstallsTheEnglishFile()
{
    installFixtures();
    LanguageSettingsImpl settings;
    QCOMPARE(settings.currentLanguage(), QString("/home/Translations/Vxd218_en"));
    settings.initialise();
    QCOMPARE(hello(), QString("Hello from the English file"));
    // Widgets hear of it and translate their texts again.
    QVERIFY(m_changes.count > 0);
}

void tst_LanguageSettings::choosingALanguageStoresItAndSwitchesTheTexts()
{
    installFixtures();
    LanguageSettingsImpl settings;
    settings.initialise();
    settings.setCurrentLanguage(QString("/home/Translations/Vxd218_de"));
    QCOMPARE(hello(), QString("Hallo"));
    QCOMPARE(settings.currentLanguage(), QString("/home/Translations/Vxd218_de"));
    // Written to disk at once, for the next start-up.
    QSettings onDisk(Settings::filePath(), QSettings::IniFormat);
    QCOMPARE(onDisk.value("LanguageSettings/CurrentLanguage").toString(), QString("/home/Translations/Vxd218_de"));

    // The language in force again: a new translator replaces the old one.
    const int changes = m_changes.count;
    settings.setCurrentLanguage(QString("/home/Translations/Vxd218_de"));
    QCOMPARE(hello(), QString("Hallo"));
    QVERIFY(m_changes.count > changes);

    settings.setCurrentLanguage(QString("/home/Translations/Vxd218_fr"));
    QCOMPARE(hello(), QString("Bonjour"));

    // The next start-up installs the stored choice.
    LanguageSettingsImpl nextStart;
    settings.setCurrentLanguage(QString("/home/Translations/Vxd218_en"));
    QSettings().setValue("LanguageSettings/CurrentLanguage", "/home/Translations/Vxd218_de");
    nextStart.initialise();
    QCOMPARE(hello(), QString("Hallo"));
}

void tst_LanguageSettings::missingTranslationKeepsTheTextsButIsStored()
{
    installFixtures();
    QVERIFY(QFile::remove(m_root->root()->path("/home/Translations/Vxd218_pl.qm")));
    LanguageSettingsImpl settings;
    settings.setCurrentLanguage(QString("/home/Translations/Vxd218_de"));
    QCOMPARE(hello(), QString("Hallo"));

    QTest::ignoreMessage(QtCriticalMsg, "Unable to load translation: /home/Translations/Vxd218_pl");
    settings.setCurrentLanguage(QString("/home/Translations/Vxd218_pl"));
    QCOMPARE(hello(), QString("Hallo"));
    QCOMPARE(settings.currentLanguage(), QString("/home/Translations/Vxd218_pl"));

    // The next start-up tries the stored file again and fails the same way.
    LanguageSettingsImpl nextStart;
    QTest::ignoreMessage(QtCriticalMsg, "Unable to load translation: /home/Translations/Vxd218_pl");
    nextStart.initialise();
    QCOMPARE(hello(), QString("Hallo"));
}

void tst_LanguageSettings::catalogueListsTranslationFilesWithTheirIsoNames()
{
    // Odd lines of the list: three fields, no tab, an empty line, a CR LF end.
    QVERIFY(m_root->root()->writeFile("/home/Translations/iso639tx.txt",
                                      "de\tGerman\n"
                                      "fr\tFrench\tFran\xc3\xa7"
                                      "ais\n"
                                      "no tab here\n"
                                      "\n"
                                      "it\tItalian\r\n"
                                      "en\tEnglish\n"));
    writeTranslationsDirectory({ "Vxd218_de.qm", "Vxd218_en.qm", "Vxd218_en_us.qm", "Vxd218_fr.qm", "Vxd218_it.qm",
                                 "qt_de.qm", "readme.txt" });
    QTest::ignoreMessage(QtWarningMsg, "Invalid Iso639-1 code: us");
    QTest::ignoreMessage(QtWarningMsg, "Couldn't find Iso639-1 code: fr");
    LanguageSettingsImpl settings;
    settings.initialise(QString("/home/Translations/Vxd218_en"));

    // In enumeration order; the file without a name in the list still counts.
    QCOMPARE(settings.availableLanguages(),
             QList<QLocale::Language>({ QLocale::English, QLocale::French, QLocale::German, QLocale::Italian }));
    QCOMPARE(settings.translatedLanguageName(QLocale::German), QString("German"));
    QCOMPARE(settings.translatedLanguageName(QLocale::Italian), QString("Italian"));
    QTest::ignoreMessage(QtWarningMsg, "Could not find translation for language: fr_FR");
    QCOMPARE(settings.translatedLanguageName(QLocale::French), QString());
    // The path given to initialise() is not stored.
    QCOMPARE(settings.currentLanguage(), QString("/home/Translations/Vxd218_en"));
    QVERIFY(!QSettings().contains("LanguageSettings/CurrentLanguage"));
}

void tst_LanguageSettings::missingLanguageListLeavesTheCatalogueWithoutNames()
{
    QVERIFY(QFile::remove(m_root->root()->path("/home/Translations/iso639tx.txt")));
    writeTranslationsDirectory({ "Vxd218_de.qm", "Vxd218_pl.qm" });
    QTest::ignoreMessage(QtWarningMsg, "Unable to open /home/Translations/iso639tx.txt for reading");
    QTest::ignoreMessage(QtWarningMsg, "Couldn't find Iso639-1 code: de");
    QTest::ignoreMessage(QtWarningMsg, "Couldn't find Iso639-1 code: pl");
    LanguageSettingsImpl settings;
    settings.initialise();
    QCOMPARE(settings.availableLanguages(), QList<QLocale::Language>({ QLocale::German, QLocale::Polish }));
}

void tst_LanguageSettings::languageChosenByEnumerationStoresItsFilePath()
{
    // On the instrument the program runs in "/home", so the catalogue's
    // "Translations" is the directory of the shipped files.
    installFixtures();
    QVERIFY(QDir::setCurrent(m_root->root()->path("/home")));
    QTest::ignoreMessage(QtWarningMsg, "Invalid Iso639-1 code: us");
    LanguageSettingsImpl settings;
    settings.initialise();

    settings.setCurrentLanguage(QLocale::German);
    QCOMPARE(settings.currentLanguage(), QString("/home/Translations/Vxd218_de"));
    QCOMPARE(hello(), QString("Hallo"));

    // A language without a file changes nothing.
    QTest::ignoreMessage(QtWarningMsg, "No translation file for language: Japanese");
    settings.setCurrentLanguage(QLocale::Japanese);
    QCOMPARE(settings.currentLanguage(), QString("/home/Translations/Vxd218_de"));
    QCOMPARE(hello(), QString("Hallo"));
}

void tst_LanguageSettings::catalogueLinesAreDebugOfTheLanguageCategoryOffByDefault_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("shown");
    QTest::newRow("by default") << QString() << false;
    QTest::newRow("category's debug turned on") << QStringLiteral("vxd.device.language.debug=true") << true;
    QTest::newRow("all debug turned on but this")
        << QStringLiteral("*.debug=true\nvxd.device.language.debug=false") << false;
}

void tst_LanguageSettings::catalogueLinesAreDebugOfTheLanguageCategoryOffByDefault()
{
    // The list has a line per language; at start-up each would log one
    // line, which nobody wants to read unless tracing the catalogue.
    QFETCH(QString, rules);
    QFETCH(bool, shown);
    QLoggingCategory::setFilterRules(rules);
    CatalogueLines::lines.clear();
    CatalogueLines::previous = qInstallMessageHandler(&CatalogueLines::handle);
    writeTranslationsDirectory({});
    {
        LanguageSettingsImpl settings;
        settings.initialise();
    }
    qInstallMessageHandler(CatalogueLines::previous);
    QLoggingCategory::setFilterRules(QString());

    const int languages = ScreenLanguagePrivate::ms_translatedNameMap.size();
    QVERIFY(languages > 150);
    if (!shown) {
        QCOMPARE(CatalogueLines::lines, QStringList());
        return;
    }
    // A line per entry read; entries naming the same language count once.
    QVERIFY(CatalogueLines::lines.size() >= languages);
    QCOMPARE(CatalogueLines::lines.first(),
             QStringLiteral("vxd.device.language: ms_translatedNameMap count 1  : Language aa\tAfar"));
    QVERIFY2(CatalogueLines::lines.last().contains(QStringLiteral(" count %1  : ").arg(languages)),
             qPrintable(CatalogueLines::lines.last()));
}

QTEST_GUILESS_MAIN(tst_LanguageSettings)
#include "tst_languagesettings.moc"
