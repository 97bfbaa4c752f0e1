#pragma once

#include "LanguageSettings.h"

class ScreenLanguagePrivate;

// The setting "LanguageSettings/CurrentLanguage" holds the path of the
// translation file in force, without ".qm" (default
// "/home/Translations/Vxd218_en"). One translator is installed at a time; a
// file that does not load leaves the one in force.
class LanguageSettingsImpl : public LanguageSettings
{
public:
    static const QString currentLanguageKey;
    static const QString defaultLanguage;

    LanguageSettingsImpl();
    virtual ~LanguageSettingsImpl();

    void initialise() override;
    QString currentLanguage() const override;
    void setCurrentLanguage(QLocale::Language language) override;
    void setCurrentLanguage(QString path) override;
    QString translatedLanguageName(QLocale::Language language) const override;
    QList<QLocale::Language> availableLanguages() const override;

    // As initialise(), with the given path instead of the stored one; the
    // path is not stored.
    virtual void initialise(QString path);

private:
    void createCatalogue();
    static bool install(const QString &path);
    static void storeCurrentLanguage(const QString &path);

    // Built by the first initialisation.
    ScreenLanguagePrivate *d = nullptr;
};
