/*
 * Runs the setup menu: a key press ends it or opens a screen above it, and the press is then
 * handed to the list menu's own handling. Test sequences, time and date and the About box hang on
 * soft keys, while the language and factory restore rows are recognised by the highlighted index.
 * The About text is put together from the settings store, where the start-up screen resets the
 * versions and serial numbers at each start.
 */
#include "ScreenSetupMenu.h"
#include "ScreenExitCode.h"

#include "Canvas.h"
#include "ScreenInfo.h"
#include "ScreenLanguage.h"
#include "ScreenMemoryUsage.h"
#include "ScreenStartup.h"
#include "ScreenTestSequences.h"
#include "ScreenTimeDate.h"
#include "Settings.h"
#include "SharedDefaults.h"

#include <QEvent>

namespace {

// A version as the About box shows it: two decimals, at least four
// characters (8.04, 0.00, 12.50).
QString versionText(float version)
{
    // Two decimals also round off the float's error: 8.04f widens to about 8.03999996 and still
    // prints as 8.04.
    return QStringLiteral("%1").arg(double(version), 4, 'f', 2, QLatin1Char('0'));
}

} // namespace

ScreenSetupMenu::ScreenSetupMenu(QWidget *parent)
    : ScreenMenu(parent)
{
    retranslate();
    // Set once, outside retranslate(): the key shows an arrow, so a language change leaves nothing
    // to translate.
    setBackSoftKey();
}

void ScreenSetupMenu::retranslate()
{
    setTitle(tr("Setup", "Title for the setup menu"));
    setMenuItems({ tr("Test Sequences", "Menu item"), tr("Time / Date", "Menu item"), tr("Language", "Menu item"),
                   tr("Factory Restore", "Menu item"), tr("About", "Menu item") });
    setItemSize(QSize(200, 20), 0);
    // The language and factory restore rows get no soft key here, so softKeyPressed() has to open
    // them itself.
    mapItemIndexToSoftKey(TestSequencesRow, tr("TEST SEQ", "Shortcut key for the 'Test Sequences' menu item"), F2);
    mapItemIndexToSoftKey(TimeDateRow, tr("TIME", "Shortcut key for the 'Time / Date' menu item"), F3);
    mapItemIndexToSoftKey(AboutRow, tr("ABOUT", "Shortcut key for the 'About' menu item"), F4);
}

bool ScreenSetupMenu::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return ScreenMenu::event(event);
}

void ScreenSetupMenu::softKeyPressed(ScreenBase::SoftKey key)
{
    switch (key) {
    case F1:
    case F7:
        // Does not leave the function: the press still reaches the list menu's handling below.
        done(ScreenExitCode::Closed);
        break;
    case F2: {
        // Lives only in this block: exec() returns once the screen has closed, and it is destroyed
        // before the list menu handles the key.
        ScreenTestSequences sequences(Canvas::instance());
        sequences.exec();
        break;
    }
    case F3: {
        ScreenTimeDate timeDate(Canvas::instance());
        timeDate.exec();
        focusNextChild();
        break;
    }
    case F4:
        showAbout();
        focusNextChild();
        break;
    case F6:
    case RotKey:
        // Rows bound to no soft key: the list menu's handling would look for
        // F1, which shows only the back arrow and is never clicked.
        if (currentIndex() == LanguageRow) {
            ScreenLanguage language(Canvas::instance());
            language.exec();
            focusNextChild();
        } else if (currentIndex() == FactoryRestoreRow) {
            ScreenMemoryUsage usage(Canvas::instance());
            usage.exec();
            focusNextChild();
        }
        break;
    default:
        break;
    }
    // The list menu's own handling comes last, after an opened screen has
    // closed.
    ScreenMenu::softKeyPressed(key);
}

// The values are passed in the order of the placeholder numbers, not of the lines: %1 is the
// serial number, although it is printed last. A translation can move the lines freely as long as
// it keeps the numbers.
QString ScreenSetupMenu::aboutText()
{
    Settings settings;
    const float measurementVersion
        = settings.value(QLatin1String(Key_Measurement_AVR_Version), Default_Measurement_AVR_Version).toFloat();
    const QByteArray serial
        = settings.value(QLatin1String(Key_Measurement_Serial_Number), Default_Measurement_Serial_Number).toByteArray();
    const QByteArray ctSerial
        = settings.value(QLatin1String(Key_Measurement_CT_Serial_Number), Default_Measurement_CT_Serial_Number)
              .toByteArray();
    const float ioVersion = settings.value(QLatin1String(Key_IO_AVR_Version), Default_IO_AVR_Version).toFloat();
    const float displayVersion = settings.value(QLatin1String(Key_Display_Version), Default_Display_Version).toFloat();

    // All four placeholders in one pass: a serial number holding "%2" stays
    // as it is instead of taking the next value.
    QString text = tr("Display Version: %2\nREM Controller Version: %3\nMeasurement Controller Version: %4\n\n"
                      "Serial number: %1\n",
                      "Text shown on the about screen.")
                       .arg(QString::fromLatin1(serial), versionText(displayVersion), versionText(ioVersion),
                            versionText(measurementVersion));
    // At 4.99 the CT line is left out, at 5.00 it appears. Until the measurement controller has
    // answered in this run the stored version is 0.0, so the box shows 0.00 and no CT line.
    if (measurementVersion >= ScreenStartup::ostVarneVersion)
        text += QStringLiteral("CT Serial number: ") + QString::fromLatin1(ctSerial) + QLatin1Char('\n');
    text += tr("\n\nThis Software is based in part on the work of the Qwt project (https://qwt.sourceforge.io)");
    return text;
}

void ScreenSetupMenu::showAbout()
{
    ScreenInfo about(Canvas::instance());
    about.setTitle(tr("About", "Title of the About screen"));
    about.setType(ScreenInfo::BackType);
    // Read once, before exec(): a version that arrives while the box is open shows the next time
    // it is opened.
    about.setInformativeText(aboutText());
    about.setAlignment(Qt::AlignTop | Qt::AlignLeft);
    about.exec();
}
