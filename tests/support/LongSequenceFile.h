#pragma once

#include <QByteArray>
#include <QString>

// A sequence file of an exact size, byte by byte as the store keeps it: the
// 16-bit total length, the name in 26 NUL-padded bytes, class 0, an element
// list of user test steps and the end marker 02 FE. Its sizes reach the
// limits of the record a sequence travels in, which the store's own calls
// can no longer write, so the steps are laid out here and not by the
// program's writer.
namespace LongSequenceFile {

// Length, name and class before the element list, the end marker after it.
constexpr int FrameSize = 2 + 26 + 1 + 2;

// A user test step of size bytes (4 to 229): its length and id, a name of
// up to 200 characters and units of up to 25, each ended by a NUL.
inline QByteArray userStep(int size)
{
    const int texts = size - 4;
    const int nameLength = qMin(200, texts);
    QByteArray step;
    step.append(char(size)).append(char(0xFD));
    step.append(QByteArray(nameLength, 'n')).append('\0');
    step.append(QByteArray(texts - nameLength, 'u')).append('\0');
    return step;
}

// The whole file of a sequence named name (at most 25 Latin-1 characters)
// holding the element list given.
inline QByteArray withSteps(const QString &name, const QByteArray &list)
{
    const int fileSize = FrameSize + list.size();
    QByteArray file;
    file.append(char(fileSize & 0xFF)).append(char(fileSize >> 8));
    QByteArray storedName = name.toLatin1().left(25);
    storedName.append(QByteArray(26 - storedName.size(), '\0'));
    file += storedName;
    file.append('\0');
    file += list;
    file.append(char(0x02)).append(char(0xFE));
    return file;
}

// The whole file of a sequence named name that is fileSize bytes long (at
// most 65535).
inline QByteArray bytes(const QString &name, int fileSize)
{
    constexpr int LargestStep = 229;
    int remaining = fileSize - FrameSize;
    QByteArray list;
    // Whole steps while two more can still share what is left.
    while (remaining > 2 * LargestStep) {
        list += userStep(LargestStep);
        remaining -= LargestStep;
    }
    if (remaining >= 8) {
        list += userStep(remaining / 2);
        list += userStep(remaining - remaining / 2);
    } else if (remaining >= 4) {
        list += userStep(remaining);
    }
    return withSteps(name, list);
}

// The whole file of a sequence of count user test steps of stepSize bytes
// each: short steps whose largest results, not their own bytes, break the
// size rule, as a sequence stored before the rule may.
inline QByteArray shortSteps(const QString &name, int count, int stepSize)
{
    return withSteps(name, userStep(stepSize).repeated(count));
}

} // namespace LongSequenceFile
