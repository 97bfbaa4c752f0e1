/*
 * Shows a fixed table of languages as a menu and turns the highlighted row back into a translation
 * file. The row number is the only link between menu and table, so both must keep the same order.
 * Applying a row hands its file to the language settings and closes the screen, while a language
 * change event sets the screen's own texts again.
 */
#include "ScreenLanguage.h"
#include "ScreenExitCode.h"

#include "Backend.h"
#include "LanguageSettings.h"
#include "ScreensLog.h"

#include <QEvent>
#include <QSize>
#include <QStringList>

namespace {

struct Language
{
    const char *name;
    const char *file;
};

// Row order and files as the instrument ships them; the names stay
// untranslated so that an operator lost in a foreign language finds their own.
const Language languages[] = {
    { "English", "/home/Translations/Vxd218_en" }, { "English (US)", "/home/Translations/Vxd218_en_us" },
    { "Italian", "/home/Translations/Vxd218_it" }, { "Polish", "/home/Translations/Vxd218_pl" },
    { "German", "/home/Translations/Vxd218_de" },  { "French", "/home/Translations/Vxd218_fr" },
};
// Taken from the table, so a new row there extends both the menu and the range check.
constexpr int languageCount = int(sizeof(languages) / sizeof(languages[0]));

} // namespace

ScreenLanguage::ScreenLanguage(QWidget *parent)
    : ScreenMenu(parent)
{
    QStringList rows;
    for (int row = 0; row < languageCount; ++row) {
        rows << QString::fromLatin1(languages[row].name);
        mapItemIndexToSoftKey(row, QString(), F4);
    }
    setMenuItems(rows);
    setItemSize(QSize(200, 20), 0);
    retranslate();
    setBackSoftKey();
}

ScreenLanguage::~ScreenLanguage() = default;

void ScreenLanguage::retranslate()
{
    setTitle(tr("Language", "Title of the language screen"));
    setSoftKeyText(F4, tr("Save", "Shortcut key that applies the highlighted language"));
}

bool ScreenLanguage::event(QEvent *event)
{
    // tr() yields plain text at the moment of the call, so title and label would stay in the old
    // language without this.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenLanguage::softKeyPressed(ScreenBase::SoftKey key)
{
    // Handled here alone: the menu's own handling would only click F4 again.
    switch (key) {
    case F4:
    case F6:
    case RotKey: {
        const int row = currentIndex();
        // An index outside 0 to 5 would read past the table; the key then does nothing and the
        // screen stays open.
        if (row < 0 || row >= languageCount)
            break;
        Backend::instance()->languageSettings()->setCurrentLanguage(QString::fromLatin1(languages[row].file));
        qCDebug(lcScreens) << "Language" << row;
        done(ScreenExitCode::Closed);
        break;
    }
    case F1:
    case F7:
        done(ScreenExitCode::Closed);
        break;
    default:
        break;
    }
}
