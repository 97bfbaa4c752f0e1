// The language screen run modally on the canvas with the translations the
// build installs under the simulated instrument's root, applied through the
// language service: which file each key stores and installs, that the back
// keys change nothing, that the rows stay as they are in every language while
// the title and F4 follow it, and a translation that fails to load.
#include "ScreenRig.h"

#include "LanguageSettings.h"
#include "ScreenDriver.h"
#include "ScreenLanguage.h"
#include "TextFitCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

namespace {

// The tests read this entry back through a fresh QSettings, so they see what was stored and not
// only what the language service holds.
const QString languageKey = QStringLiteral("LanguageSettings/CurrentLanguage");
// The language in force when each test starts. The path has no ".qm", which is added wherever the
// file itself is meant.
const QString german = QStringLiteral("/home/Translations/Vxd218_de");

// Gives the form the language service takes and the settings hold: "pl" becomes
// /home/Translations/Vxd218_pl, a path on the instrument that m_rig.fs->path() maps to the real
// file.
QString translationFile(const QString &language)
{
    return QStringLiteral("/home/Translations/Vxd218_") + language;
}

// The screen's title in the translation in force.
QString languageTitle()
{
    // Looked up anew on each call, so it shows which translation is installed at that moment. With
    // none installed it returns the source text "Language", the same as in English.
    return QCoreApplication::translate("ScreenLanguage", "Language", "Title of the language screen");
}

QStringList rows(const ScreenBase &screen)
{
    QStringList texts;
    const QListWidget *list = screen.findChild<QListWidget *>(QStringLiteral("listWidget"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// The order matters: the tests reach a language by its row, counted from 0, so Italian is 2,
// Polish 3 and French 5.
const QStringList languageRows = { "English", "English (US)", "Italian", "Polish", "German", "French" };

} // namespace

class tst_ScreenLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void keyAppliesTheHighlightedLanguage_data();
    void keyAppliesTheHighlightedLanguage();
    void backKeysKeepTheLanguage_data();
    void backKeysKeepTheLanguage();
    void rowsStayWhileTitleAndSaveFollowTheLanguage_data();
    void rowsStayWhileTitleAndSaveFollowTheLanguage();
    void translationThatDoesNotLoadKeepsTheTextsAndIsStored();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    LanguageSettings *languages() const { return m_rig.backend->languageSettings(); }

    ScreenRig m_rig;
    // Real path of the translation a test has renamed away, empty when there is none. It is a
    // member because a failed check returns from the test early, and cleanup() must still find the
    // file.
    QString m_hiddenFile;
};

void tst_ScreenLanguage::initTestCase()
{
    m_rig.start();
    // A failure here skips all the tests, which would otherwise fail one by one for want of their
    // starting language.
    QVERIFY(QFile::exists(m_rig.fs->path(german + QStringLiteral(".qm"))));
}

void tst_ScreenLanguage::init()
{
    m_rig.prepare();
    // German, because its title differs from the English source text: "Sprache" proves that a
    // translation is really installed.
    languages()->setCurrentLanguage(german);
    QCOMPARE(languageTitle(), QStringLiteral("Sprache"));
}

void tst_ScreenLanguage::cleanup()
{
    if (!m_hiddenFile.isEmpty()) {
        // The name is cleared only after the file is back, since a failed QVERIFY returns at once.
        QVERIFY(QFile::rename(m_hiddenFile + QStringLiteral(".hidden"), m_hiddenFile));
        m_hiddenFile.clear();
    }
}

void tst_ScreenLanguage::cleanupTestCase()
{
    m_rig.finish();
    m_rig.stage.close();
}

void tst_ScreenLanguage::keyAppliesTheHighlightedLanguage_data()
{
    QTest::addColumn<int>("turns"); // detents of the encoder, + down the list
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");

    QTest::newRow("F4 at once: English, whatever is active")
        << 0 << int(ScreenBase::F4) << translationFile("en") << "Language";
    QTest::newRow("wheel to Polish, push")
        << 3 << int(ScreenBase::RotKey) << translationFile("pl") << QString::fromUtf8("J\xc4\x99zyk");
    // One detent up from row 0 wraps to row 5, the last.
    QTest::newRow("wheel back round to French, green key")
        << -1 << int(ScreenBase::F6) << translationFile("fr") << "Langue";
    QTest::newRow("wheel to Italian, F4") << 2 << int(ScreenBase::F4) << translationFile("it") << "Lingua";
}

void tst_ScreenLanguage::keyAppliesTheHighlightedLanguage()
{
    QFETCH(int, turns);
    QFETCH(int, key);
    QFETCH(QString, file);
    QFETCH(QString, title);

    ScreenLanguage screen(Canvas::instance());
    ScreenDriver driver;
    // The steps are queued here and played once exec() runs the screen. The highlight starts on
    // row 0 although German, row 4, is in force.
    driver.waitForTop(&screen).check([&] { QCOMPARE(screen.currentIndex(), 0); });
    for (int turn = 0; turn < qAbs(turns); ++turn)
        driver.turn(turns > 0 ? 120 : -120);
    // Adding the 6 rows keeps the remainder from going negative: -1 gives 5, and 3 gives 9 % 6 =
    // 3.
    driver.check([&] { QCOMPARE(screen.currentIndex(), (turns + 6) % 6); }).softKey(ScreenBase::SoftKey(key));
    // The back keys end the screen with 0 too, so only the checks below tell that the choice was
    // applied.
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(QSettings().value(languageKey).toString(), file);
    QCOMPARE(languages()->currentLanguage(), file);
    QCOMPARE(languageTitle(), title);
}

void tst_ScreenLanguage::backKeysKeepTheLanguage_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F1") << int(ScreenBase::F1);
    QTest::newRow("red key") << int(ScreenBase::F7);
}

// Two detents highlight Italian before the back key, so a key that wrongly applied the row would
// show up in both the stored file and the title.
void tst_ScreenLanguage::backKeysKeepTheLanguage()
{
    QFETCH(int, key);
    ScreenLanguage screen(Canvas::instance());
    ScreenDriver driver;
    driver.waitForTop(&screen)
        .turn(120)
        .turn(120)
        // Keys without a use change nothing either.
        .softKey(ScreenBase::F2)
        .softKey(ScreenBase::F3)
        .check([&] {
            QCOMPARE(screen.currentIndex(), 2);
            QCOMPARE(ScreenDriver::topScreen(), &screen);
        })
        .softKey(ScreenBase::SoftKey(key));
    QCOMPARE(driver.exec(screen), 0);
    QCOMPARE(QSettings().value(languageKey).toString(), german);
    QCOMPARE(languageTitle(), QStringLiteral("Sprache"));
}

void tst_ScreenLanguage::rowsStayWhileTitleAndSaveFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("save");
    QTest::newRow("en") << "en"
                        << "Language"
                        << "Save";
    QTest::newRow("en_us") << "en_us"
                           << "Language"
                           << "Save";
    QTest::newRow("it") << "it"
                        << "Lingua"
                        << "Salva";
    QTest::newRow("pl") << "pl" << QString::fromUtf8("J\xc4\x99zyk") << "Zapisz";
    QTest::newRow("de") << "de"
                        << "Sprache"
                        << "Speichern";
    QTest::newRow("fr") << "fr"
                        << "Langue"
                        << "Enregistrer";
}

void tst_ScreenLanguage::rowsStayWhileTitleAndSaveFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, save);

    ScreenLanguage screen(Canvas::instance());
    QCOMPARE(screen.titleLabel()->text(), QStringLiteral("Sprache"));
    QCOMPARE(screen.softKey(ScreenBase::F4)->text(), QStringLiteral("Speichern"));
    QCOMPARE(rows(screen), languageRows);
    // The first row is highlighted, not the language in force.
    QCOMPARE(screen.currentIndex(), 0);
    QVERIFY(!screen.softKey(ScreenBase::F1)->icon().isNull());
    QVERIFY(screen.softKey(ScreenBase::F2)->text().isEmpty());
    QVERIFY(screen.softKey(ScreenBase::F3)->text().isEmpty());

    ScreenDriver driver;
    // The language changes while the screen is open. F4 and the rows are checked only once the
    // title has followed; in the "de" row the title already matches, so that wait ends at once.
    driver.waitForTop(&screen)
        .turn(120)
        .check([&] { languages()->setCurrentLanguage(translationFile(language)); })
        .waitFor("the title in the new language", [&] { return screen.titleLabel()->text() == title; })
        .check([&] {
            QCOMPARE(screen.softKey(ScreenBase::F4)->text(), save);
            QCOMPARE(rows(screen), languageRows);
            // The detent made before the change still counts: the highlight has not gone back to
            // row 0.
            QCOMPARE(screen.currentIndex(), 1);
        })
        .softKey(ScreenBase::F1);
    QCOMPARE(driver.exec(screen), 0);
}

void tst_ScreenLanguage::translationThatDoesNotLoadKeepsTheTextsAndIsStored()
{
    const QString italian = translationFile("it");
    // Set before the rename, so that cleanup() restores the file however the test ends.
    m_hiddenFile = m_rig.fs->path(italian + QStringLiteral(".qm"));
    QVERIFY(QFile::rename(m_hiddenFile, m_hiddenFile + QStringLiteral(".hidden")));

    ScreenLanguage screen(Canvas::instance());
    ScreenDriver driver;
    // The expected message is announced before F4 triggers it. QTest fails the test if it never
    // arrives, so this also proves that loading was tried.
    driver.waitForTop(&screen)
        .turn(120)
        .turn(120)
        .check([] { QTest::ignoreMessage(QtCriticalMsg, "Unable to load translation: /home/Translations/Vxd218_it"); })
        .softKey(ScreenBase::F4);
    QCOMPARE(driver.exec(screen), 0);
    // Chosen is chosen: the next start tries the file again.
    QCOMPARE(QSettings().value(languageKey).toString(), italian);
    // The failed load leaves the German translation installed.
    QCOMPARE(languageTitle(), QStringLiteral("Sprache"));
}

void tst_ScreenLanguage::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_ScreenLanguage::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    // Set before the screen is built, so its texts are in this language from the start. The screen
    // is only added to the canvas and measured, without a driver or a loop.
    languages()->setCurrentLanguage(translationFile(language));
    ScreenLanguage screen(Canvas::instance());
    m_rig.stage.canvas->addScreen(&screen);
    const auto misfits = TextFit::misfits(&screen);
    QVERIFY2(misfits.isEmpty(), qPrintable(TextFit::describe(misfits)));
}

// The class is declared in this source file, so its moc output has to be included here for
// Q_OBJECT to link.
QTEST_MAIN(tst_ScreenLanguage)
#include "tst_screenlanguage.moc"
