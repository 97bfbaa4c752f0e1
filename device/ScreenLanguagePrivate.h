#pragma once

#include <QLocale>
#include <QMap>
#include <QString>

// The catalogue of languages with a translation file: the "*.qm" files of
// the directory "Translations" (relative to the working directory), each
// named for its language by the two letters before ".qm", with the language
// names of the ISO 639-1 list "/home/Translations/iso639tx.txt" (one
// "code<TAB>name" line per language, UTF-8).
class ScreenLanguagePrivate
{
public:
    static const QString translationsDirectory;
    static const QString iso639ListPath;

    // Language names from the ISO 639 list, read once for the whole program.
    static QMap<QLocale::Language, QString> ms_translatedNameMap;

    // Reads the ISO 639 list (unless done before) and scans the directory.
    ScreenLanguagePrivate();

    // Language -> translation file, as listed ("Translations/Vxd218_de.qm").
    QMap<QLocale::Language, QString> m_languageFiles;

private:
    static void readIso639List();
    void scanTranslations();
};
