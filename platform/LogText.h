#pragma once

#include <QString>

// How a text from outside the unit (a file name, a sequence or graph name, an
// asset ID, a field of a record) is written into the log: every line that
// carries one passes it through printable(), so that no such text can write
// what reads as a line of its own, nor turn the rest of a line around.
class LogText
{
public:
    LogText() = delete;

    // text with every control character (below 0x20, 0x7F and the C1
    // controls 0x80 to 0x9F) and the backslash written as \xNN (two
    // lower-case hex digits), and as \uNNNN the line and paragraph
    // separators U+2028 and U+2029, which end a line in many log viewers,
    // and the embeddings, overrides and isolates U+202A to U+202E and U+2066
    // to U+2069, which reverse how the rest of a line reads. The backslash is
    // escaped so that a name holding the text "\x0a" cannot read as one
    // holding a line break.
    static QString printable(const QString &text);
};
