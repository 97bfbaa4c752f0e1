#include "SettingsIniFormat.h"

#include "Platform.h"
#include "PlatformLog.h"
#include "SettingsSaveStreak.h"

#include <QDataStream>
#include <QDateTime>
#include <QFileDevice>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const char HexDigits[] = "0123456789ABCDEF";

std::atomic<int> refusals { 0 };
std::atomic<int> calls { 0 };

SettingsIniFormat::FileSync &fileSync()
{
    static SettingsIniFormat::FileSync sync;
    return sync;
}

int syncFile(int fd)
{
    if (const SettingsIniFormat::FileSync &sync = fileSync())
        return sync(fd);
    return ::fsync(fd);
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// --- Writing ---------------------------------------------------------------

// A key or group name: letters, digits, "_", "-" and "." as they are, "/" as
// "\", every other character as %XX (Latin-1) or %UXXXX.
void appendKey(const QString &key, QByteArray &out)
{
    for (const QChar c : key) {
        uint ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += HexDigits[ch / 16];
            out += HexDigits[ch % 16];
        } else {
            out += "%U";
            char code[4];
            for (int i = 3; i >= 0; --i) {
                code[i] = HexDigits[ch % 16];
                ch >>= 4;
            }
            out.append(code, 4);
        }
    }
}

// One value as text, the way the toolkit tells its types apart in a file.
QString variantText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QLatin1String("@ByteArray(") + QLatin1String(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QLatin1String("@String(") + text + QLatin1Char(')');
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return QStringLiteral("@Size(%1 %2)").arg(size.width()).arg(size.height());
    }
    case QMetaType::QPoint: {
        const QPoint point = value.toPoint();
        return QStringLiteral("@Point(%1 %2)").arg(point.x()).arg(point.y());
    }
    default: {
        // Every other type (a float among them) as the data stream of the
        // toolkit version that introduced the form, as the toolkit writes it.
        const bool dateTime = value.userType() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QLatin1String(bytes.constData(), bytes.size())
            + QLatin1Char(')');
    }
    }
}

// A value's text with the escapes of the format: control characters and
// everything from 0x7F on as \xNN (a hex digit right after one escaped too, so
// that it is not read as part of it), quotes around a value holding ";", ","
// or "=" or beginning or ending with a blank.
void appendValueText(const QString &text, QByteArray &out)
{
    const int start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false;
    for (const QChar c : text) {
        const uint ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfHexDigit && ch < 0x80 && isHexDigit(char(ch))) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F || ch >= 0x7F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfHexDigit = true;
            } else {
                out += char(ch);
            }
        }
    }
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

void appendValue(const QVariant &value, QByteArray &out)
{
    // A one-item list is written as its item: the format cannot tell the two
    // apart, and the toolkit writes them alike.
    const bool list = value.userType() == QMetaType::QStringList
        || (value.userType() == QMetaType::QVariantList && value.toList().size() != 1);
    if (!list) {
        appendValueText(variantText(value), out);
        return;
    }
    const QVariantList items = value.toList();
    if (items.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (i != 0)
            out += ", ";
        appendValueText(variantText(items.at(i)), out);
    }
}

// --- Reading ---------------------------------------------------------------

QString keyFrom(const QByteArray &text)
{
    QString key;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\\') {
            key += QLatin1Char('/');
        } else if (c == '%' && i + 5 < text.size() && text.at(i + 1) == 'U' && isHexDigit(text.at(i + 2))
                   && isHexDigit(text.at(i + 3)) && isHexDigit(text.at(i + 4)) && isHexDigit(text.at(i + 5))) {
            key += QChar(ushort((hexValue(text.at(i + 2)) << 12) | (hexValue(text.at(i + 3)) << 8)
                                | (hexValue(text.at(i + 4)) << 4) | hexValue(text.at(i + 5))));
            i += 5;
        } else if (c == '%' && i + 2 < text.size() && isHexDigit(text.at(i + 1)) && isHexDigit(text.at(i + 2))) {
            key += QChar(ushort((hexValue(text.at(i + 1)) << 4) | hexValue(text.at(i + 2))));
            i += 2;
        } else {
            key += QLatin1Char(c);
        }
    }
    return key;
}

// Blanks at the end of the text from limit on: those written by an escape or
// inside quotes stand before limit and stay.
void chopBlanks(QString &text, int limit)
{
    int end = text.size();
    while (end > limit && (text.at(end - 1) == QLatin1Char(' ') || text.at(end - 1) == QLatin1Char('\t')))
        --end;
    text.truncate(end);
}

char escapedCharacter(char c)
{
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return 0;
    }
}

// The texts of a value: one, or several when commas outside quotes part it.
// Bytes from 0x80 on that stand as they are (a hand edit) are Latin-1, or
// UTF-8 in a file that begins with a UTF-8 byte order mark.
QStringList valueTexts(const QByteArray &text, bool utf8)
{
    QStringList items;
    // Empty but not null, as the toolkit reads an empty value.
    QString current = QLatin1String("");
    bool inQuotes = false;
    bool quoted = false;
    // Where blanks at the end may be chopped from.
    int chopLimit = 0;
    int i = 0;
    const int end = text.size();
    const auto skipBlanks = [&] {
        while (i < end && (text.at(i) == ' ' || text.at(i) == '\t'))
            ++i;
        chopLimit = current.size();
    };
    skipBlanks();
    while (i < end) {
        const char c = text.at(i);
        if (c == '\\') {
            ++i;
            if (i >= end)
                break;
            const char escaped = text.at(i++);
            if (const char plain = escapedCharacter(escaped)) {
                current += QLatin1Char(plain);
            } else if (escaped == 'x' && i < end && isHexDigit(text.at(i))) {
                uint code = 0;
                while (i < end && isHexDigit(text.at(i)))
                    code = (code << 4) + uint(hexValue(text.at(i++)));
                current += QChar(ushort(code));
            } else if (escaped >= '0' && escaped <= '7') {
                uint code = uint(escaped - '0');
                while (i < end && text.at(i) >= '0' && text.at(i) <= '7')
                    code = (code << 3) + uint(text.at(i++) - '0');
                current += QChar(ushort(code));
            } else if (escaped == '\n' || escaped == '\r') {
                // A line continued on the next.
                if (i < end && (text.at(i) == '\n' || text.at(i) == '\r') && text.at(i) != escaped)
                    ++i;
            }
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks(current, chopLimit);
            items << current;
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else if (utf8) {
            int runEnd = i + 1;
            while (runEnd < end && text.at(runEnd) != '\\' && text.at(runEnd) != '"' && text.at(runEnd) != ',')
                ++runEnd;
            current += QString::fromUtf8(text.constData() + i, runEnd - i);
            i = runEnd;
        } else {
            current += QLatin1Char(c);
            ++i;
        }
    }
    if (!quoted)
        chopBlanks(current, chopLimit);
    items << current;
    return items;
}

// The numbers of "@Rect(1 2 3 4)" and its kind from the bracket at open on,
// split at each blank as the toolkit splits them; empty unless there are
// count of them.
QList<int> geometryFrom(const QString &text, int open, int count)
{
    QStringList parts = text.mid(open + 1, text.size() - open - 2).split(QLatin1Char(' '));
    QList<int> numbers;
    if (parts.size() != count)
        return numbers;
    for (const QString &part : parts)
        numbers << part.toInt();
    return numbers;
}

QVariant variantFrom(const QString &text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return text.mid(11, text.size() - 12).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        const bool dateTime = text.startsWith(QLatin1String("@DateTime("));
        if (dateTime || text.startsWith(QLatin1String("@Variant("))) {
            QByteArray bytes = text.mid(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return value;
        }
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QList<int> n = geometryFrom(text, 5, 4);
            if (!n.isEmpty())
                return QRect(n.at(0), n.at(1), n.at(2), n.at(3));
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QList<int> n = geometryFrom(text, 5, 2);
            if (!n.isEmpty())
                return QSize(n.at(0), n.at(1));
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QList<int> n = geometryFrom(text, 6, 2);
            if (!n.isEmpty())
                return QPoint(n.at(0), n.at(1));
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

QVariant valueFrom(const QByteArray &text, bool utf8)
{
    const QStringList items = valueTexts(text, utf8);
    if (items.size() == 1)
        return variantFrom(items.first());
    // A list of plain texts is a string list; one item of another type
    // makes it a list of values.
    QStringList strings;
    for (const QString &item : items) {
        if (item.startsWith(QLatin1String("@@"))) {
            strings << item.mid(1);
        } else if (item.startsWith(QLatin1Char('@'))) {
            QVariantList values;
            for (const QString &each : items)
                values << variantFrom(each);
            return values;
        } else {
            strings << item;
        }
    }
    return strings;
}

// The end of the line that begins at start: a newline outside quotes and not
// escaped, or a ";" outside quotes, which begins a comment.
int lineEnd(const QByteArray &bytes, int start, int &equals)
{
    bool inQuotes = false;
    equals = -1;
    int i = start;
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if ((c == '\n' || c == '\r' || c == ';') && !inQuotes)
            return i;
        if (c == '=' && equals < 0)
            equals = i;
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == '\\' && i + 1 < bytes.size()) {
            // An escaped character, or a line break that continues the line.
            ++i;
            const char next = bytes.at(i);
            if ((next == '\n' || next == '\r') && i + 1 < bytes.size()
                && (bytes.at(i + 1) == '\n' || bytes.at(i + 1) == '\r') && bytes.at(i + 1) != next)
                ++i;
        }
        ++i;
    }
    return i;
}

} // namespace

QSettings::Format SettingsIniFormat::format()
{
    static const QSettings::Format registered
        = QSettings::registerFormat(QStringLiteral("conf"), &SettingsIniFormat::read, &SettingsIniFormat::write);
    return registered;
}

QByteArray SettingsIniFormat::toIni(const QSettings::SettingsMap &map)
{
    // Groups and the keys in each in sorted order, "" (written "[General]")
    // first: the order of a file the toolkit writes from scratch.
    QMap<QString, QMap<QString, QVariant>> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            groups[QString()].insert(it.key(), it.value());
        else
            groups[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (group != groups.cbegin())
            out += '\n';
        QByteArray name;
        appendKey(group.key(), name);
        if (name.isEmpty())
            out += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]";
        else
            out += '[' + name + ']';
        out += '\n';
        for (auto key = group.value().cbegin(); key != group.value().cend(); ++key) {
            appendKey(key.key(), out);
            out += '=';
            appendValue(key.value(), out);
            out += '\n';
        }
    }
    return out;
}

QSettings::SettingsMap SettingsIniFormat::fromIni(const QByteArray &bytes)
{
    QSettings::SettingsMap map;
    QString group;
    // A byte order mark (a file saved by an editor) is no part of the first
    // line, and makes the values' own bytes UTF-8, as the toolkit reads them.
    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    int i = utf8 ? 3 : 0;
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        if (c == ';') {
            while (i < bytes.size() && bytes.at(i) != '\n' && bytes.at(i) != '\r')
                ++i;
            continue;
        }
        if (c == '[') {
            int end = i;
            while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r' && bytes.at(end) != ']')
                ++end;
            const QByteArray name = bytes.mid(i + 1, end - i - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                group.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                group = QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
            else
                group = keyFrom(name) + QLatin1Char('/');
            while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
                ++end;
            i = end;
            continue;
        }
        int equals = -1;
        const int end = lineEnd(bytes, i, equals);
        if (equals >= 0) {
            int keyEnd = equals;
            while (keyEnd > i && (bytes.at(keyEnd - 1) == ' ' || bytes.at(keyEnd - 1) == '\t'))
                --keyEnd;
            map.insert(group + keyFrom(bytes.mid(i, keyEnd - i)),
                       valueFrom(bytes.mid(equals + 1, end - equals - 1), utf8));
        }
        i = end;
        // The rest of a line cut by a comment.
        while (i < bytes.size() && bytes.at(i) != '\n' && bytes.at(i) != '\r')
            ++i;
    }
    return map;
}

bool SettingsIniFormat::read(QIODevice &device, QSettings::SettingsMap &map)
{
    map = fromIni(device.readAll());
    return true;
}

bool SettingsIniFormat::write(QIODevice &device, const QSettings::SettingsMap &map)
{
    ++calls;
    const QByteArray bytes = toIni(map);
    // Held back unwritten while a refused save's pause runs: the toolkit
    // retries with every settings object.
    if (!SettingsSaveStreak::admits(bytes))
        return false;
    auto *file = qobject_cast<QFileDevice *>(&device);
    const QString name = file ? file->fileName() : QString();
    QString why;
    // The bytes go straight to the descriptor: the file's own buffer would
    // take them and lose the error of its flush.
    if (!file || file->handle() < 0) {
        why = QStringLiteral("the new copy is not an open file");
    } else if (!Platform::writeAll(file->handle(), bytes.constData(), bytes.size())) {
        why = QStringLiteral("writing its new copy failed: ") + QString::fromLocal8Bit(std::strerror(errno));
    } else if (syncFile(file->handle()) != 0) {
        why = QStringLiteral("flushing its new copy to the medium failed: ")
            + QString::fromLocal8Bit(std::strerror(errno));
    }
    if (why.isEmpty()) {
        SettingsSaveStreak::written(name);
        return true;
    }
    ++refusals;
    SettingsSaveStreak::refused(name, why, bytes);
    return false;
}

int SettingsIniFormat::refusedWrites()
{
    return refusals.load();
}

int SettingsIniFormat::writeCalls()
{
    return calls.load();
}

void SettingsIniFormat::setFileSync(FileSync sync)
{
    fileSync() = std::move(sync);
}
