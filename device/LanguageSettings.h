#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// The language of the operator's texts: which translation file is in force,
// installing it, and the catalogue of languages for which files exist.
class LanguageSettings
{
public:
    // Installs the translation named in the settings.
    virtual void initialise() = 0;
    // The path of the translation file in force, without ".qm".
    virtual QString currentLanguage() const = 0;
    // Stores the catalogue's file of the language and installs it.
    virtual void setCurrentLanguage(QLocale::Language language) = 0;
    // Stores the path of a translation file (without ".qm") and installs it.
    virtual void setCurrentLanguage(QString path) = 0;
    // The language's name from the ISO 639 list; empty when it has none.
    virtual QString translatedLanguageName(QLocale::Language language) const = 0;
    // The languages with a translation file, in enumeration order.
    virtual QList<QLocale::Language> availableLanguages() const = 0;

protected:
    // The service is never deleted through its interface.
    ~LanguageSettings() = default;
};
