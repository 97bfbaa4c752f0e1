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
#include <QListWidget>
#include <QMap>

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
