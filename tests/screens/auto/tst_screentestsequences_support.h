#pragma once

// What the test sequence screen tests share: the sequence directory under the
// test root, whole sequence files, the rows of a menu and names typed on the
// text entry screen with the wheel and the push.
#include "ScreenRig.h"

#include "Backend.h"
#include "FileUtils.h"
#include "ScreenDriver.h"
#include "ScreenMenu.h"
#include "TestSequenceManager.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QVector>

namespace SequenceTest {

inline TestSequenceManager *store()
{
    return Backend::instance()->testSequenceManager();
}

inline QString sequencePath(const QString &name)
{
    return TestSequenceManager::testSequenceDirectory + QLatin1Char('/') + name;
}

// Every file of the sequence directory with its bytes, hidden files included.
inline QMap<QString, QByteArray> sequenceFiles(const SimulatedRoot *fs)
{
    QMap<QString, QByteArray> files;
    const QDir dir(fs->path(TestSequenceManager::testSequenceDirectory));
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, fs->readFile(sequencePath(name)));
    return files;
}

inline void emptySequenceDirectory()
{
    QVERIFY(FileUtils::removeDirContents(TestSequenceManager::testSequenceDirectory));
}

// A sequence file: the 16-bit length, the name in 26 NUL-padded bytes, the
// equipment class, the element bytes given and the end-of-tests marker 02 FE.
inline QByteArray sequenceFile(const QByteArray &name, quint8 equipmentClass, const QByteArray &elements)
{
    QByteArray body = name.leftJustified(26, '\0', true);
    body.append(char(equipmentClass)).append(elements).append("\x02\xfe", 2);
    const int length = body.size() + 2;
    return QByteArray(1, char(length & 0xff)).append(char(length >> 8)).append(body);
}

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A graph limit table as stored: the count, 20 limits, 20 loads.
inline QByteArray limitTable(quint8 count, const QVector<quint16> &limits, const QVector<quint16> &loads)
{
    QByteArray bytes(1, char(count));
    for (const QVector<quint16> *column : { &limits, &loads }) {
        for (int i = 0; i < 20; ++i) {
            const quint16 v = i < column->size() ? column->at(i) : 0;
            bytes.append(char(v & 0xff)).append(char(v >> 8));
        }
    }
    return bytes;
}

// The limit curves of a new graph step: 11 points each on the same loads.
const QVector<quint16> defaultLoads { 100, 190, 280, 370, 460, 550, 640, 730, 820, 910, 1000 };
const QVector<quint16> defaultUpper { 60, 180, 360, 360, 318, 276, 234, 192, 150, 108, 66 };
const QVector<quint16> defaultLower { 40, 120, 240, 240, 212, 184, 156, 128, 100, 72, 44 };

// A new graph step of the id: monopolar cut, start load 100 ohms, start delay
// 200 ms, end load 1000 ohms, 2 s on, 2 s off, 300 W, 10 points.
inline QByteArray graphDefault(quint8 id)
{
    return QByteArray(1, char(0xb1)) + char(id) + hex("00 6400 c800 e803 02 02 2c01 0a")
        + limitTable(11, defaultUpper, defaultLoads) + hex("00") + limitTable(11, defaultLower, defaultLoads);
}

// The current sequence's steps in the store, as they would be written.
inline QByteArray currentSteps()
{
    QByteArray bytes;
    store()->copyTestDataIntoByteArray(bytes);
    return bytes;
}

inline QStringList labelTexts(const QWidget *screen)
{
    QStringList texts;
    for (const QLabel *label : screen->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

inline QStringList rowsOf(const ScreenMenu *menu)
{
    QStringList rows;
    const auto *list = menu->findChild<const QListWidget *>(QStringLiteral("listWidget"));
    for (int row = 0; list && row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

// The labels of F1 to F4, "<icon>" for an icon without text.
inline QStringList keyLabels(const ScreenBase *screen)
{
    QStringList labels;
    for (ScreenBase::SoftKey key : { ScreenBase::F1, ScreenBase::F2, ScreenBase::F3, ScreenBase::F4 }) {
        const QPushButton *button = screen->softKey(key);
        labels << (button->text().isEmpty() && !button->icon().isNull() ? QStringLiteral("<icon>") : button->text());
    }
    return labels;
}

// Types a text on the text entry screen on top: the wheel to each key of the
// upper-case keyboard the shorter way round, then the push.
inline void typeText(ScreenDriver &driver, const QString &text)
{
    static const QString keyOrder = QStringLiteral("0123456789QWERTYUIOPASDFGHJKLZXCVBNM,. ");
    const int keys = keyOrder.size();
    int at = 0;
    for (const QChar c : text) {
        const int to = keyOrder.indexOf(c);
        QVERIFY2(to >= 0, qPrintable(QStringLiteral("no key for '%1'").arg(c)));
        const int forward = (to - at + keys) % keys;
        if (forward <= keys / 2) {
            for (int i = 0; i < forward; ++i)
                driver.turn(120);
        } else {
            for (int i = 0; i < keys - forward; ++i)
                driver.turn(-120);
        }
        driver.push();
        at = to;
    }
}

} // namespace SequenceTest
