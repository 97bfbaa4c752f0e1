/*
 * Passes settings through QSettings' INI format using files in temporary directories that go away
 * when each call returns, and compares settings maps more strictly than QVariant does. A test can
 * turn bytes into a map with one function, a map into bytes with another, and hand two maps to
 * difference() for a verdict.
 */
#include "SettingsFiles.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

namespace SettingsFiles {

namespace {

bool same(const QVariant &actual, const QVariant &expected)
{
    if (actual.userType() != expected.userType())
        return false;
    // QString's == takes a null and an empty text as equal, so nullness is compared separately.
    if (expected.userType() == QMetaType::QString)
        return actual.toString() == expected.toString() && actual.toString().isNull() == expected.toString().isNull();
    // Element by element, since the list's own == would use QVariant's converting one: a list
    // holding "1" would pass for one holding 1.
    if (expected.userType() == QMetaType::QVariantList) {
        const QVariantList a = actual.toList();
        const QVariantList e = expected.toList();
        if (a.size() != e.size())
            return false;
        for (int i = 0; i < e.size(); ++i) {
            if (!same(a.at(i), e.at(i)))
                return false;
        }
        return true;
    }
    return actual == expected;
}

QString described(const QVariant &value)
{
    QString text;
    // The output names the type as well, so the text "1" and the number 1 look different in the
    // message.
    QDebug(&text) << value;
    if (value.userType() == QMetaType::QString && value.toString().isNull())
        text += QStringLiteral(" (null)");
    return text;
}

} // namespace

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QSettings::SettingsMap readByToolkit(const QByteArray &bytes)
{
    static int count = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read%1.ini").arg(++count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    // Closing flushes the buffered bytes to disk before QSettings opens the path.
    file.close();
    const QSettings ini(path, QSettings::IniFormat);
    QSettings::SettingsMap map;
    for (const QString &key : ini.allKeys())
        map.insert(key, ini.value(key));
    return map;
}

QByteArray writtenByToolkit(const QSettings::SettingsMap &map)
{
    static int count = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written%1.ini").arg(++count));
    {
        // The destructor at the end of this block writes the pending values out; the read below
        // depends on it.
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString difference(const QSettings::SettingsMap &actual, const QSettings::SettingsMap &expected)
{
    // Both key lists come sorted from the maps; once they are equal, each lookup below finds its
    // key.
    if (actual.keys() != expected.keys())
        return QStringLiteral("the keys are %1, not %2")
            .arg(actual.keys().join(QLatin1Char(' ')), expected.keys().join(QLatin1Char(' ')));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant value = actual.value(it.key());
        if (!same(value, it.value()))
            return QStringLiteral("%1: %2 instead of %3").arg(it.key(), described(value), described(it.value()));
    }
    return QString();
}

} // namespace SettingsFiles
