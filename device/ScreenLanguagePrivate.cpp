/*
 * Builds a map from language to translation file out of the file names in one directory, beside a
 * program-wide map of language names read from a tab-separated list. The constructor fills the
 * names first, because the scan looks languages up there. A language without a name is logged but
 * its file is still kept.
 */
#include "ScreenLanguagePrivate.h"

#include "DeviceLog.h"
#include "Platform.h"

#include <QDir>
#include <QFile>

const QString ScreenLanguagePrivate::translationsDirectory = QStringLiteral("Translations");
const QString ScreenLanguagePrivate::iso639ListPath = QStringLiteral("/home/Translations/iso639tx.txt");
QMap<QLocale::Language, QString> ScreenLanguagePrivate::ms_translatedNameMap;

ScreenLanguagePrivate::ScreenLanguagePrivate()
{
    // A list that could not be opened leaves the map empty, so the next object tries again.
    if (ms_translatedNameMap.isEmpty())
        readIso639List();
    scanTranslations();
}

void ScreenLanguagePrivate::readIso639List()
{
    QFile list(Platform::path(iso639ListPath));
    if (!list.open(QIODevice::ReadOnly)) {
        qCWarning(lcLanguage, "Unable to open %s for reading", qPrintable(iso639ListPath));
        return;
    }
    while (true) {
        const QByteArray raw = list.readLine();
        // A blank line still holds its line end, so an empty result means end of file or a read
        // error.
        if (raw.isEmpty())
            break;
        QString line = QString::fromUtf8(raw);
        // Line ends are not part of the name, whichever convention the file uses.
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList parts = line.split(QLatin1Char('\t'), Qt::KeepEmptyParts);
        if (parts.size() != 2)
            continue;
        ms_translatedNameMap.insert(QLocale(parts.at(0)).language(), parts.at(1));
        qCDebug(lcLanguage, "ms_translatedNameMap count %d  : Language %s", int(ms_translatedNameMap.size()),
                qPrintable(line));
    }
}

void ScreenLanguagePrivate::scanTranslations()
{
    const QDir dir(translationsDirectory);
    const QStringList files = dir.entryList({ QStringLiteral("*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // "Vxd218_de.qm" loses ".qm" and yields "de".
        const QString code = file.chopped(3).right(2);
        const QLocale locale(code);
        // QLocale falls back to C for a code it does not know.
        if (locale.language() == QLocale::C) {
            qCWarning(lcLanguage, "Invalid Iso639-1 code: %s", qPrintable(code));
            continue;
        }
        // Qt's own translations lie in the same directory.
        if (file.startsWith(QLatin1String("qt_")))
            continue;
        if (!ms_translatedNameMap.contains(locale.language()))
            qCWarning(lcLanguage, "Couldn't find Iso639-1 code: %s", qPrintable(code));
        // Files come sorted by name, so of two for one language the later name stays.
        m_languageFiles.insert(locale.language(), dir.filePath(file));
    }
}
