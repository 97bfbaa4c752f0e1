#pragma once

#include <QByteArray>
#include <QVector>

// The PC's side of the screenshot stream: frames back to back, each a 16-bit
// big-endian length field and a PNG. The field holds only the low 16 bits of
// the PNG's size, so a picture of 64 KiB or more cannot be cut by it: the
// reader finds each PNG's end by walking its chunks to IEND and checks the
// field against that size.
class ScreenShotStreamReader
{
public:
    struct Frame
    {
        quint16 lengthField = 0;
        QByteArray png;
    };

    // Takes the next bytes of the stream; returns the frames they completed.
    QVector<Frame> feed(const QByteArray &bytes);
    // True once the stream broke its layout (no PNG after a length field, or
    // a field that is not the size of its PNG); nothing is read after that.
    bool isMalformed() const { return m_malformed; }

    // The size of the PNG at the start of bytes; -1 while it is incomplete.
    static int pngSize(const QByteArray &bytes);
    static const QByteArray &pngSignature();

private:
    QByteArray m_buffer;
    bool m_malformed = false;
};
