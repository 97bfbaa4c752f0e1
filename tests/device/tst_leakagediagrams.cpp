/*
 * Checks the diagram that HFLeakageTestDetails returns for each test code. The data function makes
 * one row per code, and the check run on each row loads that code's picture, then judges it by its
 * size and by counting pixels by colour. A separate test hashes the pictures of all codes and
 * fails on the first repeat. Both go through the one shared m_details.
 */
#include "HFLeakageTestDetails.h"

#include <QCryptographicHash>
#include <QImage>
#include <QtTest>

using TestCode = HFLeakageTestDetails::TestCode;

// The circuit diagrams are compiled into the program: every code must find its
// drawing under ":/<code>.png", at the size the settings pages give it, with a
// circuit on it, and no two codes may share one.
class tst_LeakageDiagrams : public QObject
{
    Q_OBJECT
private slots:
    void everyCodeHasItsDrawnDiagram_data();
    void everyCodeHasItsDrawnDiagram();
    void noTwoCodesShareADiagram();

private:
    HFLeakageTestDetails m_details;
};

void tst_LeakageDiagrams::everyCodeHasItsDrawnDiagram_data()
{
    QTest::addColumn<int>("code");
    // Relies on the codes running from 0 to TestCodeCount - 1 without gaps, since each int is cast
    // back to TestCode.
    for (int code = 0; code < HFLeakageTestDetails::TestCodeCount; ++code)
        QTest::newRow(qPrintable(m_details.testCodeToString(TestCode(code)))) << code;
}

void tst_LeakageDiagrams::everyCodeHasItsDrawnDiagram()
{
    QFETCH(int, code);
    const QString resource = QStringLiteral(":/%1.png").arg(m_details.testCodeToString(TestCode(code)));
    QVERIFY2(QFile::exists(resource), qPrintable(resource));
    const QPixmap pixmap = m_details.testCodeToDiagram(TestCode(code));
    QVERIFY2(!pixmap.isNull(), qPrintable(resource));
    QCOMPARE(pixmap.size(), QSize(HFLeakageTestDetails::PanelWidth, HFLeakageTestDetails::PanelHeight));

    // Not blank: opaque, mostly white paper with a drawn circuit in black and
    // the measured path in red.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int transparent = 0, white = 0, dark = 0, red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each comparison adds 0 or 1. Pure red (255, 0, 0) counts as red but not dark, and a
            // mid grey (128, 128, 128) counts as neither white nor dark.
            transparent += qAlpha(p) < 255;
            white += qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
            dark += qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80;
            red += qRed(p) > 160 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    }
    const int total = image.width() * image.height();
    QCOMPARE(transparent, 0);
    QVERIFY2(white > total / 2, qPrintable(QString("white %1 of %2").arg(white).arg(total)));
    // Scales with the panel: of 30000 pixels, more than 1000 must be dark. The red limit below is
    // a fixed count.
    QVERIFY2(dark > total / 30, qPrintable(QString("dark %1 of %2").arg(dark).arg(total)));
    QVERIFY2(red > 100, qPrintable(QString("red %1").arg(red)));
}

void tst_LeakageDiagrams::noTwoCodesShareADiagram()
{
    QHash<QByteArray, QString> seen;
    for (int code = 0; code < HFLeakageTestDetails::TestCodeCount; ++code) {
        const QImage image = m_details.testCodeToDiagram(TestCode(code)).toImage();
        // fromRawData() does not copy, so the image must outlive this call. The bytes are hashed
        // without converting the format, so equal drawings stored in different formats would not
        // match.
        const QByteArray digest = QCryptographicHash::hash(
            QByteArray::fromRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())),
            QCryptographicHash::Sha1);
        const QString name = m_details.testCodeToString(TestCode(code));
        QVERIFY2(!seen.contains(digest), qPrintable(name + " looks like " + seen.value(digest)));
        seen.insert(digest, name);
    }
}

// QPixmap needs a GUI application, which the guiless main would not create.
QTEST_MAIN(tst_LeakageDiagrams)
#include "tst_leakagediagrams.moc"
