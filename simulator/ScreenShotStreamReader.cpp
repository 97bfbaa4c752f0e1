/*
 * Cuts a byte stream into frames, each a 2-byte big-endian length field followed by a PNG image.
 * The end of an image is found by walking its chunks, and the length field is only compared with
 * the result. Incomplete data waits in m_buffer for the next feed().
 */
#include "ScreenShotStreamReader.h"

#include <QtEndian>

const QByteArray &ScreenShotStreamReader::pngSignature()
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return signature;
}

int ScreenShotStreamReader::pngSize(const QByteArray &bytes)
{
    const int signatureSize = pngSignature().size();
    if (bytes.size() < signatureSize)
        return -1;
    // Each chunk: 4-byte length, 4-byte type, data, 4-byte CRC.
    qint64 offset = signatureSize;
    // Twelve bytes is the smallest chunk. With data lengths 13, 10 and 0 (IEND), the offset goes
    // 8, 33, 55, 67, and 67 is returned.
    while (offset + 12 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + offset);
        const bool last = bytes.mid(int(offset) + 4, 4) == "IEND";
        offset += 12 + qint64(length);
        if (offset > bytes.size())
            return -1;
        if (last)
            return int(offset);
    }
    return -1;
}

QVector<ScreenShotStreamReader::Frame> ScreenShotStreamReader::feed(const QByteArray &bytes)
{
    QVector<Frame> frames;
    // A malformed stream stays so: later bytes are dropped. Frames completed earlier in the
    // failing call are still returned.
    if (m_malformed)
        return frames;
    m_buffer += bytes;
    while (m_buffer.size() >= 2) {
        const QByteArray rest = m_buffer.mid(2);
        // Only the bytes that have arrived are compared, so a wrong start is noticed before all
        // eight are there.
        const int compared = qMin(rest.size(), pngSignature().size());
        if (rest.left(compared) != pngSignature().left(compared)) {
            m_malformed = true;
            break;
        }
        const int size = pngSize(rest);
        if (size < 0)
            break;
        Frame frame;
        frame.lengthField = qFromBigEndian<quint16>(m_buffer.constData());
        frame.png = rest.left(size);
        // The field holds just the low 16 bits of the size: an image of 70000 bytes must carry
        // 4464.
        if (frame.lengthField != (size & 0xFFFF)) {
            m_malformed = true;
            break;
        }
        frames.append(frame);
        m_buffer.remove(0, 2 + size);
    }
    return frames;
}
