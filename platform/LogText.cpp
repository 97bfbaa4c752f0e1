/*
 * Rewrites text one UTF-16 unit at a time, replacing units that could break or reorder a log line
 * with fixed-width hex escapes.
 */
#include "LogText.h"

namespace {

bool isControl(ushort code)
{
    return code < 0x20 || (code >= 0x7f && code <= 0x9f);
}

bool endsLineOrTurnsText(ushort code)
{
    return code == 0x2028 || code == 0x2029 || (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

QString LogText::printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        // Codes matched here never exceed 0x9f, so two digits suffice: a line feed becomes \x0a, a
        // backslash \x5c.
        if (isControl(code) || c == QLatin1Char('\\'))
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else if (endsLineOrTurnsText(code))
            shown += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}
