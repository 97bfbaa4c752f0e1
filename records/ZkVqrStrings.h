#pragma once

#include <QDataStream>
#include <QDebug>
#include <QString>

namespace Zk {

// The byte form shared by the three text kinds: one byte per character in
// ISO 8859-1. The texts are held whole in memory; their bounds apply only
// when they are written.
class VqrTextCodec
{
public:
    VqrTextCodec() = delete;

    // One byte per character; a character outside ISO 8859-1 (a surrogate
    // pair counting as one character) becomes '?'. The stored form ends at a
    // NUL, so the text is cut before an embedded NUL character: what is
    // written is what reads back, and the fields after it stay in place.
    static QByteArray encode(const QString &text);
    static QString decode(const QByteArray &bytes);

    // Exactly size bytes: at most size - 1 characters, NUL padded.
    static void writeFixed(QDataStream &out, const QString &text, int size);
    // The bytes before the first NUL of exactly size bytes; a short stream
    // gives the bytes present and ReadPastEnd.
    static QString readFixed(QDataStream &in, int size);
    // At most size - 1 characters and a NUL. Returns the number of bytes written.
    static int writeMax(QDataStream &out, const QString &text, int size);
    // Up to a NUL (consumed) or size bytes, whichever comes first; stops at the
    // end of the stream with ReadPastEnd.
    static QString readMax(QDataStream &in, int size);
    // The whole text and a NUL.
    static void writeVar(QDataStream &out, const QString &text);
    // Up to a NUL (consumed) or the end of the stream (ReadPastEnd).
    static QString readVar(QDataStream &in);
};

// What the three text kinds share: the text, held whole. Any kind of any
// width converts to any other by construction or assignment and compares with
// it (and with a QString) by the text held; a bound cuts the text only when
// it is written.
class VqrText
{
public:
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    operator QString() const { return m_text; }

protected:
    VqrText() = default;
    explicit VqrText(const QString &text)
        : m_text(text)
    {
    }
    VqrText(const VqrText &) = default;
    VqrText &operator=(const VqrText &) = default;
    ~VqrText() = default;

private:
    QString m_text;
};

inline bool operator==(const VqrText &a, const VqrText &b)
{
    return a.text() == b.text();
}
inline bool operator!=(const VqrText &a, const VqrText &b)
{
    return !(a == b);
}
inline bool operator==(const VqrText &a, const QString &b)
{
    return a.text() == b;
}
inline bool operator!=(const VqrText &a, const QString &b)
{
    return !(a == b);
}
inline bool operator==(const QString &a, const VqrText &b)
{
    return b == a;
}
inline bool operator!=(const QString &a, const VqrText &b)
{
    return !(b == a);
}

// A text stored as exactly N bytes: at most N - 1 characters padded with NUL.
template<int N>
class VqrFixedLengthString : public VqrText
{
    static_assert(N >= 1, "a fixed-length text needs room for its NUL");

public:
    VqrFixedLengthString() = default;
    VqrFixedLengthString(const QString &text)
        : VqrText(text)
    {
    }
    VqrFixedLengthString(const char *text)
        : VqrText(QString::fromUtf8(text))
    {
    }
    VqrFixedLengthString(const VqrText &other)
        : VqrText(other)
    {
    }
};

// A text stored with its NUL in at most N bytes: at most N - 1 characters.
template<int N>
class VqrMaxLengthString : public VqrText
{
    static_assert(N >= 1, "a maximum-length text needs room for its NUL");

public:
    VqrMaxLengthString() = default;
    VqrMaxLengthString(const QString &text)
        : VqrText(text)
    {
    }
    VqrMaxLengthString(const char *text)
        : VqrText(QString::fromUtf8(text))
    {
    }
    VqrMaxLengthString(const VqrText &other)
        : VqrText(other)
    {
    }
};

// A text stored with its NUL and no bound.
class VqrVarLengthString : public VqrText
{
public:
    VqrVarLengthString() = default;
    VqrVarLengthString(const QString &text)
        : VqrText(text)
    {
    }
    VqrVarLengthString(const VqrText &other)
        : VqrText(other)
    {
    }
};

template<int N>
QDataStream &operator<<(QDataStream &out, const VqrFixedLengthString<N> &text)
{
    VqrTextCodec::writeFixed(out, text.text(), N);
    return out;
}

template<int N>
QDataStream &operator>>(QDataStream &in, VqrFixedLengthString<N> &text)
{
    text.setText(VqrTextCodec::readFixed(in, N));
    return in;
}

template<int N>
QDataStream &operator<<(QDataStream &out, const VqrMaxLengthString<N> &text)
{
    VqrTextCodec::writeMax(out, text.text(), N);
    return out;
}

template<int N>
QDataStream &operator>>(QDataStream &in, VqrMaxLengthString<N> &text)
{
    text.setText(VqrTextCodec::readMax(in, N));
    return in;
}

QDataStream &operator<<(QDataStream &out, const VqrVarLengthString &text);
QDataStream &operator>>(QDataStream &in, VqrVarLengthString &text);

template<int N>
QDebug operator<<(QDebug debug, const VqrFixedLengthString<N> &text)
{
    return debug << text.text();
}

template<int N>
QDebug operator<<(QDebug debug, const VqrMaxLengthString<N> &text)
{
    return debug << text.text();
}

QDebug operator<<(QDebug debug, const VqrVarLengthString &text);

} // namespace Zk
