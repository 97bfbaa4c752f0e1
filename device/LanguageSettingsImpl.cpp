#include "LanguageSettingsImpl.h"

#include "DeviceLog.h"
#include "Platform.h"
#include "ScreenLanguagePrivate.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace {
// The one translator this service has installed.
QTranslator *translator = nullptr;
} // namespace

const QString LanguageSettingsImpl::currentLanguageKey = QStringLiteral("LanguageSettings/CurrentLanguage");
const QString LanguageSettingsImpl::defaultLanguage = QStringLiteral("/home/Translations/Vxd218_en");

LanguageSettingsImpl::LanguageSettingsImpl() = default;

LanguageSettingsImpl::~LanguageSettingsImpl()
{
    delete d;
}

void LanguageSettingsImpl::createCatalogue()
{
    if (!d)
        d = new ScreenLanguagePrivate;
}

bool LanguageSettingsImpl::install(const QString &path)
{
    // Qt's search applies: ".qm" is tried first, then the name shortened at
    // "_" and "." until a file loads.
    auto *candidate = new QTranslator;
    if (!candidate->load(Platform::path(path))) {
        qCCritical(lcLanguage, "Unable to load translation: %s", qPrintable(path));
        delete candidate;
        return false;
    }
    if (translator)
        QCoreApplication::removeTranslator(translator);
    QCoreApplication::installTranslator(candidate);
    delete translator;
    translator = candidate;
    return true;
}

void LanguageSettingsImpl::initialise()
{
    createCatalogue();
    const QString path = currentLanguage();
    qCDebug(lcLanguage, "Translation file : %s", qPrintable(path));
    install(path);
}

void LanguageSettingsImpl::initialise(QString path)
{
    qCDebug(lcLanguage, "Translation file : %s", qPrintable(path));
    createCatalogue();
    install(path);
}

QString LanguageSettingsImpl::currentLanguage() const
{
    return Settings().value(currentLanguageKey, defaultLanguage).toString();
}

void LanguageSettingsImpl::storeCurrentLanguage(const QString &path)
{
    // On disk at once: the choice survives a power-off right after it.
    Settings settings;
    settings.setValue(currentLanguageKey, path);
    settings.sync();
}

void LanguageSettingsImpl::setCurrentLanguage(QString path)
{
    // Stored first: the operator's choice stands even when its file fails to
    // load, and the next start-up tries it again.
    storeCurrentLanguage(path);
    initialise(path);
}

void LanguageSettingsImpl::setCurrentLanguage(QLocale::Language language)
{
    // The key holds a file path everywhere else: store the catalogue's file
    // for the language, in the same form (no ".qm", a device path when it
    // lies under the platform root).
    createCatalogue();
    const QString file = d->m_languageFiles.value(language);
    if (file.isEmpty()) {
        qCWarning(lcLanguage, "No translation file for language: %s", qPrintable(QLocale::languageToString(language)));
        return;
    }
    QString path = QFileInfo(file).absoluteFilePath();
    if (path.endsWith(QLatin1String(".qm")))
        path.chop(3);
    const QString root = Platform::rootDirectory();
    if (!root.isEmpty() && path.startsWith(root + QLatin1Char('/')))
        path = path.mid(root.size());
    storeCurrentLanguage(path);
    initialise();
}

QString LanguageSettingsImpl::translatedLanguageName(QLocale::Language language) const
{
    const auto found = ScreenLanguagePrivate::ms_translatedNameMap.constFind(language);
    if (found == ScreenLanguagePrivate::ms_translatedNameMap.constEnd()) {
        qCWarning(lcLanguage, "Could not find translation for language: %s", qPrintable(QLocale(language).name()));
        return QString();
    }
    return found.value();
}

QList<QLocale::Language> LanguageSettingsImpl::availableLanguages() const
{
    return d ? d->m_languageFiles.keys() : QList<QLocale::Language>();
}
