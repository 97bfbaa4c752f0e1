/*
 * Tests HFLeakageTestDetails, which answers questions about numbered test codes, judges currents
 * and draws a detail panel. Code numbers from data rows or loops are cast to TestCode, and the
 * answers are compared with written-out values or with the digits of the code string. The
 * over-current checks count readings between calls, so their tests use objects of their own while
 * the others share m_details. Panel tests turn the drawing into an image and count pixels at
 * places taken from Layout. The text tests install a language, measure the texts and gather the
 * faults before failing.
 */
#include "HFLeakageTestDetails.h"
#include "TextFitCheck.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <climits>

using TestCode = HFLeakageTestDetails::TestCode;
using Layout = HFLeakageTestDetails::DetailLayout;

// The catalogue as a table of the codes whose answers differ in kind, its
// consistency with the code strings over all 29 codes, the over-current
// judgement with its limits and counters, and the detail panel.
class tst_HFLeakageTestDetails : public QObject
{
    Q_OBJECT
private slots:
    void answersEachKindOfCode_data();
    void answersEachKindOfCode();
    void rowsAgreeWithTheirCodeStrings();
    void appliesTheLimitOfTheLoadBand_data();
    void appliesTheLimitOfTheLoadBand();
    void tripsOnlyOnConsecutiveReadingsAboveTheLimit_data();
    void tripsOnlyOnConsecutiveReadingsAboveTheLimit();
    void countersAreSeparateAndStartAfreshWithEachTest();
    void powerCodeFollowsPolarityCutAndSection_data();
    void powerCodeFollowsPolarityCutAndSection();
    void detailPanelMarksCutYellowAndOtherwiseBlue_data();
    void detailPanelMarksCutYellowAndOtherwiseBlue();
    void detailPanelComparesTranslatedTexts();
    void detailPanelSetsWordsApart_data();
    void detailPanelSetsWordsApart();
    void detailPanelTextsFitThePanel_data();
    void detailPanelTextsFitThePanel();

private:
    // Shared by the catalogue and panel tests only. QtTest keeps one test object for all functions
    // and rows, so over-current readings taken on this member would still be counted in the next
    // row.
    HFLeakageTestDetails m_details;
};

void tst_HFLeakageTestDetails::answersEachKindOfCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("string");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("esu");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("polarity");
    QTest::addColumn<QString>("cutCoag");
    // 0 is cut, 1 is coag and 2 is the answer for a code outside the catalogue.
    QTest::addColumn<int>("cutCoagStatus");
    // 0 is monopolar and 1 bipolar, but only for the power codes 0 to 7. The HF leakage codes
    // answer 2 whatever their polarity, as do codes out of range, so the polarity of an HF code
    // has to be read from the polarity text.
    QTest::addColumn<int>("monoBipolar");
    QTest::addColumn<QString>("electrode");
    QTest::addColumn<int>("configId");
    QTest::addColumn<int>("loadStatus");

    // The expected texts are the untranslated source texts, so these rows hold only while no
    // translator is installed.
    const QString a = "MEASUREMENT OF OUTPUT POWER BI-POLAR OUTPUT";
    const QString b = "MEASUREMENT OF OUTPUT POWER MONO-POLAR OUTPUT";
    const QString c = "MEASUREMENT OF H.F. LEAKAGE CURRENT FROM A BIPOLAR ELECTRODE";
    const QString d
        = "MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE ISOLATED FROM EARTH AT HIGH FREQUENCY";
    const QString e = "MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD FROM "
                      "ACTIVE ELECTRODE TO EARTH";
    const QString f
        = "MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH AND LOAD BETWEEN ELECTRODES";
    const QString user = "USER SET LOAD RESISTANCE";
    const QString iso = "EARTH ISOLATED ESU";
    const QString ref = "EARTH REFERENCED ESU";

    // Power codes: internal and external load, bipolar and monopolar, cut and coag.
    QTest::newRow("0110 bipolar cut") << 0 << "0110"
                                      << "106" << a << user << "BI-POLAR ELECTRODE"
                                      << "BIPOLAR"
                                      << "CUT" << 0 << 1 << "BOTH ELECTRODES" << 0 << 0;
    QTest::newRow("0220 monopolar coag") << 3 << "0220"
                                         << "105" << b << user << "MONO-POLAR ELECTRODE"
                                         << "MONOPOLAR"
                                         << "COAG" << 1 << 0 << "ACTIVE AND NEUTRAL ELECTRODE" << 0 << 0;
    QTest::newRow("0112 external bipolar cut") << 4 << "0112"
                                               << "106" << a << user << "BI-POLAR ELECTRODE"
                                               << "BIPOLAR"
                                               << "CUT" << 0 << 1 << "BOTH ELECTRODES" << 0 << 0;
    QTest::newRow("0222 external monopolar coag") << 7 << "0222"
                                                  << "105" << b << user << "MONO-POLAR ELECTRODE"
                                                  << "MONOPOLAR"
                                                  << "COAG" << 1 << 0 << "ACTIVE AND NEUTRAL ELECTRODE" << 0 << 0;
    // HF leakage: each figure, isolated and referenced, first/second electrode.
    QTest::newRow("1111 fig 104 first") << 8 << "1111"
                                        << "104" << c << iso << "BIPOLAR ELECTRODE"
                                        << "BIPOLAR"
                                        << "CUT" << 0 << 2 << "FIRST ELECTRODE" << 128 << 1;
    // The config byte is a sum of flags: 128 for an HF code, 8 for coag and 32 for the second
    // electrode give 168.
    QTest::newRow("1122 fig 104 second coag") << 11 << "1122"
                                              << "104" << c << iso << "BIPOLAR ELECTRODE"
                                              << "BIPOLAR"
                                              << "COAG" << 1 << 2 << "SECOND ELECTRODE" << 168 << 1;
    QTest::newRow("1211 fig 103 no load") << 12 << "1211"
                                          << "103" << d << iso << "MONO-POLAR ELECTRODE"
                                          << "MONOPOLAR"
                                          << "CUT" << 0 << 2 << "ACTIVE ELECTRODE" << 130 << 0;
    QTest::newRow("1222 fig 103 neutral coag") << 15 << "1222"
                                               << "103" << d << iso << "MONO-POLAR ELECTRODE"
                                               << "MONOPOLAR"
                                               << "COAG" << 1 << 2 << "NEUTRAL ELECTRODE" << 170 << 0;
    QTest::newRow("2111 referenced bipolar") << 16 << "2111"
                                             << "104" << c << ref << "BIPOLAR ELECTRODE"
                                             << "BIPOLAR"
                                             << "CUT" << 0 << 2 << "FIRST ELECTRODE" << 129 << 1;
    QTest::newRow("2211 fig 102") << 20 << "2211"
                                  << "102" << e << ref << "MONO-POLAR ELECTRODE"
                                  << "MONOPOLAR"
                                  << "CUT" << 0 << 2 << "ACTIVE ELECTRODE" << 131 << 1;
    QTest::newRow("2222 fig 101 coag") << 23 << "2222"
                                       << "101" << f << ref << "MONO-POLAR ELECTRODE"
                                       << "MONOPOLAR"
                                       << "COAG" << 1 << 2 << "NEUTRAL ELECTRODE" << 171 << 1;
    // Additional configurations: no figure, the byte of "1211", isolated
    // although the string begins with 2.
    QTest::newRow("2113 additional") << 24 << "2113"
                                     << "n/a" << c << iso << "BIPOLAR ELECTRODE"
                                     << "BIPOLAR"
                                     << "CUT" << 0 << 2 << "FIRST ELECTRODE" << 130 << 1;
    QTest::newRow("2114 additional no load") << 25 << "2114"
                                             << "n/a" << c << iso << "BIPOLAR ELECTRODE"
                                             << "BIPOLAR"
                                             << "CUT" << 0 << 2 << "FIRST ELECTRODE" << 130 << 0;
    // Unlike the two rows above, this code answers as earth referenced, so among the additional
    // configurations the leading 2 does not settle the ESU text. The config byte stays at 130 even
    // though the code is coag and measures the second electrode.
    QTest::newRow("2223 additional coag") << 28 << "2223"
                                          << "n/a" << f << ref << "MONO-POLAR ELECTRODE"
                                          << "MONOPOLAR"
                                          << "COAG" << 1 << 2 << "NEUTRAL ELECTRODE" << 130 << 1;
    // Out of range: answered, never refused.
    for (int code : { 29, -1, 1000 })
        QTest::newRow(qPrintable(QString("out of range %1").arg(code))) << code << "?"
                                                                        << "?"
                                                                        << "?"
                                                                        << "?"
                                                                        << "?"
                                                                        << "?"
                                                                        << "?" << 2 << 2 << "?" << 0 << 0;
}

void tst_HFLeakageTestDetails::answersEachKindOfCode()
{
    QFETCH(int, code);
    const TestCode c = TestCode(code);
    // QTEST fetches the column of the given name and compares it with the answer, so only the code
    // itself needs a QFETCH. A column renamed in the data function has to be renamed here too.
    QTEST(m_details.testCodeToString(c), "string");
    QTEST(m_details.testCodeIECFigureNumber(c), "figure");
    QTEST(m_details.testCodeDescriptionString(c), "description");
    QTEST(m_details.testCodeESUString(c), "esu");
    QTEST(m_details.testCodeModeString(c), "mode");
    QTEST(m_details.testCodeModeString2(c), "polarity");
    QTEST(m_details.testCodeCutCoagString(c), "cutCoag");
    QTEST(m_details.testCodeCutCoagStatus(c), "cutCoagStatus");
    QTEST(m_details.testCodeMonoBipolarStatus(c), "monoBipolar");
    QTEST(m_details.testCodeElectrodeString(c), "electrode");
    QTEST(m_details.testCodeToConfigId(c), "configId");
    QTEST(m_details.testCodeToLoadStatus(c), "loadStatus");
    // The panel keeps its full size for a code out of range as well, whereas the diagram is then
    // null.
    QCOMPARE(m_details.testCodeToDetail(c).size(), QSize(281, 130));
    if (code < 0 || code > 28)
        QVERIFY(m_details.testCodeToDiagram(c).isNull());
}

// Every row against what its code string says: a slip in any one of the 29
// rows shows here even where the kind table has no row for it.
void tst_HFLeakageTestDetails::rowsAgreeWithTheirCodeStrings()
{
    QSet<QString> seen;
    for (int code = 0; code < HFLeakageTestDetails::TestCodeCount; ++code) {
        const TestCode c = TestCode(code);
        const QString s = m_details.testCodeToString(c);
        // The loop has no data rows to name a failure, so this text tells which code broke.
        // QVERIFY2 returns at the first failure, and the codes after it are then not checked in
        // that run.
        const QByteArray where = QString("code %1 \"%2\"").arg(code).arg(s).toLatin1();
        // Four characters are required before s[0] to s[3] are read below, and no two codes may
        // share a string.
        QVERIFY2(s.size() == 4 && !seen.contains(s), where);
        seen.insert(s);
        const bool coag = s[2] == '2';
        QVERIFY2(m_details.testCodeCutCoagStatus(c) == (coag ? 1 : 0), where);
        QVERIFY2(m_details.testCodeCutCoagString(c) == (coag ? "COAG" : "CUT"), where);
        // A power code string reads: 0, polarity, cut or coag, load. Code 3 is "0220", monopolar
        // coag on the internal load, and code 7 is "0222", the same on the external load.
        if (code <= 7) {
            const bool monopolar = s[1] == '2';
            QVERIFY2(s[0] == '0', where);
            QVERIFY2(m_details.testCodeMonoBipolarStatus(c) == (monopolar ? 0 : 1), where);
            QVERIFY2(m_details.testCodeModeString2(c) == (monopolar ? "MONOPOLAR" : "BIPOLAR"), where);
            QVERIFY2((s[3] == '2') == (code >= 4), where); // external load
            QVERIFY2(m_details.testCodeToConfigId(c) == 0, where);
            QVERIFY2(m_details.testCodeToLoadStatus(c) == 0, where);
            // The checks below are for HF codes and would fail here: a power code answers 0 or 1
            // for its polarity status, not 2, and has no config byte.
            continue;
        }
        QVERIFY2(m_details.testCodeMonoBipolarStatus(c) == 2, where);
        // In codes 8 to 23 the first digit tells isolated (1) from referenced (2), the second
        // bipolar from monopolar, the third cut from coag, and the fourth the first from the
        // second electrode.
        if (code <= 23) {
            const bool referenced = s[0] == '2';
            const bool monopolar = s[1] == '2';
            const bool second = s[3] == '2';
            // Rebuilds the config byte from the digits, independently of the catalogue. "2222"
            // sets every flag: 0x80 + 0x01 + 0x02 + 0x08 + 0x20 = 0xAB, which is the 171 of the
            // table above; "1111" sets none beyond 0x80 and gives 128.
            const int config
                = 0x80 | (referenced ? 0x01 : 0) | (monopolar ? 0x02 : 0) | (coag ? 0x08 : 0) | (second ? 0x20 : 0);
            QVERIFY2(m_details.testCodeToConfigId(c) == config, where);
            QVERIFY2(m_details.testCodeESUString(c) == (referenced ? "EARTH REFERENCED ESU" : "EARTH ISOLATED ESU"),
                     where);
            QVERIFY2(m_details.testCodeModeString2(c) == (monopolar ? "MONOPOLAR" : "BIPOLAR"), where);
            QVERIFY2(m_details.testCodeIECFigureNumber(c) != "n/a", where);
        } else {
            // The flag rule does not reach codes 24 to 28: by its digits "2223" would give 0xAB,
            // but each of them has to answer 0x82, or 130. Their last digit does not name an
            // electrode either, so it is left unchecked.
            QVERIFY2(m_details.testCodeToConfigId(c) == 0x82, where);
            QVERIFY2(m_details.testCodeIECFigureNumber(c) == "n/a", where);
        }
        // Only the monopolar earth-isolated codes and "2114" run without the load.
        const bool withoutLoad = (code >= 12 && code <= 15) || code == 25;
        QVERIFY2(m_details.testCodeToLoadStatus(c) == (withoutLoad ? 0 : 1), where);
    }
}

void tst_HFLeakageTestDetails::appliesTheLimitOfTheLoadBand_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("highDutyCycleLimit");

    // In these rows an HF code gets the limit of its load band but no more than 300. At 1279 ohms
    // a power code has 801 and 633, so the HF code gets 300 for both; at 2560 ohms 274 and 217
    // already lie below the cap and stay as they are.
    QTest::newRow("HF 200 ohm capped at 300") << 200 << 8 << 300 << 300;
    QTest::newRow("HF 2560 ohm below the cap") << 2560 << 8 << 274 << 217;
    QTest::newRow("HF 1279 ohm capped") << 1279 << 23 << 300 << 300;
    QTest::newRow("power 2560") << 2560 << 2 << 274 << 217;
    // A band includes its lowest load: 1280 ohms still has 465 while 1279 has 801, and in the same
    // way 160 has 1549 while 159 has 3000. Comparing with > instead of >= at an edge would fail
    // one of these rows.
    QTest::newRow("power 1280 band edge") << 1280 << 2 << 465 << 367;
    QTest::newRow("power 1279 band edge") << 1279 << 2 << 801 << 633;
    QTest::newRow("power 160") << 160 << 0 << 1549 << 1225;
    QTest::newRow("power 159") << 159 << 0 << 3000 << 2372;
    QTest::newRow("power 25 ohm keeps its band") << 25 << 3 << 4899 << 3873;
    // Below 25 ohms the limit does not simply rise as the load falls: 15 ohms gives 6000, 10 ohms
    // 6554, and 5 and 0 ohms 6000 again. These loads need their own rows, as no neighbour predicts
    // them.
    QTest::newRow("power 15 ohm held on the 5-ohm grid") << 15 << 2 << 6000 << 4743;
    QTest::newRow("power 10 ohm") << 10 << 2 << 6554 << 5184;
    QTest::newRow("power 5 ohm") << 5 << 2 << 6000 << 4743;
    QTest::newRow("power 0 ohm") << 0 << 1 << 6000 << 4743;
    // Codes on the external load have 8000 for both checks at either end of the load range, so
    // neither the bands nor the lower high duty cycle limit apply to them.
    QTest::newRow("external load at 10 ohm") << 10 << 6 << 8000 << 8000;
    QTest::newRow("external load at 5000 ohm") << 5000 << 4 << 8000 << 8000;
    // A code above the catalogue is held to the HF cap of 300. One below it gets 3000 and 2372 at
    // 100 ohms, the same values as the power code at 159 ohms.
    QTest::newRow("out of range above as HF") << 100 << 29 << 300 << 300;
    QTest::newRow("out of range below as power") << 100 << -1 << 3000 << 2372;
}

void tst_HFLeakageTestDetails::appliesTheLimitOfTheLoadBand()
{
    QFETCH(int, load);
    QFETCH(int, code);
    QFETCH(int, limit);
    QFETCH(int, highDutyCycleLimit);
    const TestCode c = TestCode(code);

    // A current exactly at the limit never counts, however often.
    HFLeakageTestDetails details;
    // With a limit of 300 the readings are 300, 300, 300.5 and 300.5, and only the last may trip.
    // Had a reading at the limit been counted, the second or third call would already return true.
    // The added half is exact in a float at all these sizes, so no rounding can bring it back to
    // the limit.
    QVERIFY(!details.isOverCurrentLimit(load, float(limit), c));
    QVERIFY(!details.isOverCurrentLimit(load, float(limit), c));
    QVERIFY(!details.isOverCurrentLimit(load, limit + 0.5f, c));
    QVERIFY(details.isOverCurrentLimit(load, limit + 0.5f, c));

    // Starts at a value that is no limit, so the comparison below fails if the call leaves it
    // unset. The applied limit has to be reported for a reading that does not trip, too.
    int applied = -1;
    QVERIFY(!details.isOverHighDutyCycleCurrentLimit(load, float(highDutyCycleLimit), c, applied));
    QCOMPARE(applied, highDutyCycleLimit);
    QVERIFY(!details.isOverHighDutyCycleCurrentLimit(load, highDutyCycleLimit + 0.5f, c, applied));
    QVERIFY(details.isOverHighDutyCycleCurrentLimit(load, highDutyCycleLimit + 0.5f, c, applied));
    QCOMPARE(applied, highDutyCycleLimit);
}

void tst_HFLeakageTestDetails::tripsOnlyOnConsecutiveReadingsAboveTheLimit_data()
{
    QTest::addColumn<QList<float>>("readings");
    QTest::addColumn<QList<bool>>("expected");
    // Code 8 at 200 ohms: limit 300 mA.
    QTest::newRow("two in a row") << QList<float> { 310, 310 } << QList<bool> { false, true };
    // A trip does not clear the count: once two readings in a row were over, each further one over
    // the limit trips as well.
    QTest::newRow("every further one") << QList<float> { 310, 310, 320, 400 }
                                       << QList<bool> { false, true, true, true };
    // The 290 clears the count, so the last 310 is again a first reading over the limit and does
    // not trip.
    QTest::newRow("interrupted") << QList<float> { 310, 290, 310 } << QList<bool> { false, false, false };
    QTest::newRow("at the limit") << QList<float> { 300, 300, 300 } << QList<bool> { false, false, false };
    // The third reading is exactly at the limit, which is enough to break the run. The fourth then
    // counts as one and the fifth as two, giving false, false, true after the first trip.
    QTest::newRow("trip, drop, again") << QList<float> { 310, 310, 300, 310, 310 }
                                       << QList<bool> { false, true, false, false, true };
}

void tst_HFLeakageTestDetails::tripsOnlyOnConsecutiveReadingsAboveTheLimit()
{
    QFETCH(QList<float>, readings);
    QFETCH(QList<bool>, expected);
    // A new object for each row, because a count left by the row before would make the first 310
    // trip at once.
    HFLeakageTestDetails details;
    QList<bool> results;
    for (float current : readings)
        results << details.isOverCurrentLimit(200, current, TestCode(8));
    QCOMPARE(results, expected);
}

void tst_HFLeakageTestDetails::countersAreSeparateAndStartAfreshWithEachTest()
{
    HFLeakageTestDetails details;
    int limit = 0;
    const TestCode hf = TestCode(8);

    // One over-limit reading of each check: neither trips, and one check's
    // reading does not count for the other.
    QVERIFY(!details.isOverCurrentLimit(200, 310, hf));
    // Were the counter shared, this would be the second reading over the limit and would trip.
    QVERIFY(!details.isOverHighDutyCycleCurrentLimit(200, 310, hf, limit));

    // Without a reset the next test's first over-limit reading trips at once...
    {
        // The first call stands for the last reading of one test and the second for the first
        // reading of the next. The separate object keeps these two readings out of the counts in
        // details, which stand at one for each check.
        HFLeakageTestDetails carried;
        QVERIFY(!carried.isOverCurrentLimit(200, 310, hf));
        QVERIFY(carried.isOverCurrentLimit(200, 310, hf));
    }
    // ...with the reset at test start it takes two again, for both checks.
    details.resetOverCurrentCounters();
    // Both counts stood at one before the reset, so these first two calls return false only if
    // both were cleared. The readings of the two checks alternate, which would also make a shared
    // counter trip on the second call.
    QVERIFY(!details.isOverCurrentLimit(200, 310, hf));
    QVERIFY(!details.isOverHighDutyCycleCurrentLimit(200, 310, hf, limit));
    QVERIFY(details.isOverCurrentLimit(200, 310, hf));
    QVERIFY(details.isOverHighDutyCycleCurrentLimit(200, 310, hf, limit));
}

void tst_HFLeakageTestDetails::powerCodeFollowsPolarityCutAndSection_data()
{
    QTest::addColumn<bool>("monopolar");
    QTest::addColumn<bool>("cut");
    // Only section 3, the external load, changes the code, turning its last digit from 0 to 2.
    // Sections 0, 1 and 2 and an unknown one such as 7 give the internal load code.
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("code");
    QTest::newRow("bipolar cut continuous") << false << true << 2 << "0110";
    QTest::newRow("bipolar coag graph") << false << false << 0 << "0120";
    QTest::newRow("monopolar cut continuous") << true << true << 2 << "0210";
    QTest::newRow("monopolar coag HF section") << true << false << 1 << "0220";
    QTest::newRow("bipolar cut external") << false << true << 3 << "0112";
    QTest::newRow("bipolar coag external") << false << false << 3 << "0122";
    QTest::newRow("monopolar cut external") << true << true << 3 << "0212";
    QTest::newRow("monopolar coag external") << true << false << 3 << "0222";
    QTest::newRow("unknown section is internal") << true << false << 7 << "0220";
}

void tst_HFLeakageTestDetails::powerCodeFollowsPolarityCutAndSection()
{
    QFETCH(bool, monopolar);
    QFETCH(bool, cut);
    QFETCH(int, section);
    const TestCode c = m_details.getPowerTestCodeFromSettings(monopolar, cut, section);
    QTEST(m_details.testCodeToString(c), "code");
    QCOMPARE(m_details.testCodeMonoBipolarStatus(c), monopolar ? 0 : 1);
    QCOMPARE(m_details.testCodeCutCoagStatus(c), cut ? 0 : 1);
}

// Counts the pixels of exactly this colour, leaving the alpha byte out of the comparison. QRect's
// bottom() and right() are the last row and column inside the area, hence <=. The area has to lie
// within the image. Written text can be found by its exact pen colour because the panel draws
// without antialiasing, so no blended shades arise.
static int countColour(const QImage &image, const QRect &area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
}

void tst_HFLeakageTestDetails::detailPanelMarksCutYellowAndOtherwiseBlue_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("yellow");
    QTest::newRow("cut power code") << 0 << true;
    QTest::newRow("coag power code") << 1 << false;
    QTest::newRow("cut HF code") << 8 << true;
    QTest::newRow("coag HF code") << 28 << false;
    // An unknown code has "?" in place of the cut text, and whatever is not cut gets the blue box.
    QTest::newRow("out of range") << 29 << false;
}

void tst_HFLeakageTestDetails::detailPanelMarksCutYellowAndOtherwiseBlue()
{
    QFETCH(int, code);
    QFETCH(bool, yellow);
    const QImage panel = m_details.testCodeToDetail(TestCode(code)).toImage();
    QCOMPARE(panel.size(), QSize(281, 130));
    // Frame and background.
    for (const QPoint &p : { QPoint(0, 65), QPoint(280, 65), QPoint(140, 0), QPoint(140, 129) })
        QCOMPARE(panel.pixel(p) & 0xffffff, 0x000000u);
    QCOMPARE(panel.pixel(2, 2) & 0xffffff, 0xffffffu);
    // A black bar on each bullet line.
    for (int line = 0; line < Layout::BulletLineCount; ++line) {
        const QRect bar(Layout::Margin, Layout::bulletLineTop(line) + Layout::BulletBarTop, Layout::BulletBarWidth,
                        Layout::BulletBarHeight);
        // Every pixel of the bar has to be black, so text or a box drawn over it, or a bar shifted
        // by one pixel, fails.
        QCOMPARE(countColour(panel, bar, qRgb(0, 0, 0)), bar.width() * bar.height());
    }
    // The cut/coag box behind the word of the third bullet line.
    const QRect box(Layout::BulletIndent, Layout::bulletLineTop(2), 30, 12);
    const int yellowPixels = countColour(panel, box, qRgb(255, 255, 0));
    const int bluePixels = countColour(panel, box, qRgb(0, 0, 255));
    QVERIFY2(yellow ? (yellowPixels > 50 && bluePixels == 0) : (bluePixels > 50 && yellowPixels == 0),
             qPrintable(QString("yellow %1 blue %2").arg(yellowPixels).arg(bluePixels)));
    // The electrode line is written in red, the description in blue.
    QVERIFY(countColour(panel, QRect(Layout::BulletIndent, Layout::bulletLineTop(3), 200, Layout::LineHeight),
                        qRgb(255, 0, 0))
            > 0);
    QVERIFY(countColour(panel,
                        QRect(Layout::Margin, Layout::DescriptionTop, Layout::TextWidth, Layout::DescriptionHeight),
                        qRgb(0, 0, 255))
            > 0);
}

// A translation that renders every catalogue text in lower case.
class LowerCaseTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // fall back to their source.
        if (qstrcmp(context, "HFLeakageTestDetails") != 0)
            return QString();
        return QString::fromLatin1(sourceText).toLower();
    }
    // QTranslator reports itself empty unless a catalogue was loaded, and installTranslator()
    // returns false for an empty one, which would fail the test before anything is drawn.
    bool isEmpty() const override { return false; }
};

// The choice of box colour has to work on the text as translated. With "cut" on the panel, a
// comparison with the literal "CUT" would find no match and paint the box blue.
void tst_HFLeakageTestDetails::detailPanelComparesTranslatedTexts()
{
    LowerCaseTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The word and both pictures are made while the translator is installed; the checks come after
    // its removal and look only at these results.
    const QString word = m_details.testCodeCutCoagString(TestCode(8));
    const QImage cut = m_details.testCodeToDetail(TestCode(8)).toImage();
    const QImage coag = m_details.testCodeToDetail(TestCode(10)).toImage();
    QCoreApplication::removeTranslator(&translator);

    // Shows that the translation was in effect; otherwise the colour checks below would pass on
    // the source texts and prove nothing.
    QCOMPARE(word, QStringLiteral("cut"));
    const QRect box(Layout::BulletIndent, Layout::bulletLineTop(2), 20, 12);
    QVERIFY(countColour(cut, box, qRgb(255, 255, 0)) > 30);
    QCOMPARE(countColour(cut, box, qRgb(0, 0, 255)), 0);
    QVERIFY(countColour(coag, box, qRgb(0, 0, 255)) > 30);
}

void tst_HFLeakageTestDetails::detailPanelSetsWordsApart_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TextFit::languages())
        QTest::newRow(qPrintable(language)) << language;
}

namespace {

// How a line of the detail panel reads: the blank columns where its spaces
// are, and the widest blank run inside a word.
struct Spacing
{
    // Stays at INT_MAX for a line without a space, which the caller takes as nothing to judge.
    int narrowestSpace = INT_MAX;
    int widestGapInWord = 0;
};

// Draws the text as the panel does (its font, no antialiasing, its place and
// alignment) and measures the runs of blank columns between the first and
// the last ink. A run is a space's when it overlaps the advance of a space
// character; a space drawn with no blank column at all counts as width 0.
Spacing spacingOf(const QString &text, int pixelSize, QFont::Weight weight, const QRect &place, Qt::Alignment align)
{
    // The room beyond the place keeps ink at its right or lower edge inside the image.
    QImage image(place.right() + 40, place.bottom() + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QFont font = HFLeakageTestDetails::detailFont(&image, pixelSize, weight);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(place, int(Qt::AlignTop | align), text);
    painter.end();

    // The metrics are taken for the same image the text is drawn on, so that the computed places
    // of the spaces match the drawn ones.
    const QFontMetricsF fm(font, &image);
    // A right-aligned text begins where its advance, counted back from the right edge, ends: with
    // left 6, width 200 and an advance of 80 it starts at 126. left + width is used because
    // QRect's right() is one less.
    const qreal start
        = (align & Qt::AlignRight) ? place.left() + place.width() - fm.horizontalAdvance(text) : place.left();
    QList<QPair<qreal, qreal>> spaces;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' '))
            spaces << qMakePair(start + fm.horizontalAdvance(text.left(i)),
                                start + fm.horizontalAdvance(text.left(i + 1)));
    }

    // One flag for each column, true as soon as a single pixel in it is not white; the inner loop
    // stops at the first such pixel.
    QVector<bool> inked(image.width(), false);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height() && !inked[x]; ++y)
            inked[x] = image.pixel(x, y) != qRgb(255, 255, 255);
    }
    // The blank columns before and after the text belong to no word or space and are left out. The
    // text has to draw some ink, as both ends of the scan come from inked columns.
    const int first = int(inked.indexOf(true));
    const int last = int(inked.lastIndexOf(true));
    // The zeros stand for spaces that no blank run touches, so a space closed up completely ends
    // as the narrowest one.
    QVector<int> spaceWidths(spaces.size(), 0);
    Spacing spacing;
    for (int x = first; x <= last; ++x) {
        if (inked[x])
            continue;
        int end = x;
        // Needs no bound of its own: x is blank and lies before last, and the column last is
        // inked, so the search ends there at the latest.
        while (!inked[end + 1])
            ++end;
        const int width = end - x + 1;
        bool isSpace = false;
        for (int i = 0; i < spaces.size(); ++i) {
            // The run covers x up to end + 1 and the space its advance, both without their far
            // edge. A run over columns 11 to 13 meets a space from 12.4 to 15.6, since 14 > 12.4
            // and 11 < 15.6. The run counts for the space in its full width, including the free
            // room of the letters beside it.
            if (end + 1 > spaces.at(i).first && x < spaces.at(i).second) {
                // A space may touch more than one blank run; the widest is taken as its width.
                spaceWidths[i] = qMax(spaceWidths[i], width);
                isSpace = true;
            }
        }
        if (!isSpace)
            spacing.widestGapInWord = qMax(spacing.widestGapInWord, width);
        // Continues after the run, so that its remaining columns are not measured again as shorter
        // runs.
        x = end;
    }
    for (int width : qAsConst(spaceWidths))
        spacing.narrowestSpace = qMin(spacing.narrowestSpace, width);
    return spacing;
}

} // namespace

// The panel writes without antialiasing. Glyphs placed at fractional
// advances but drawn on whole pixels crowd together or drift apart, so that
// "TEST CODE" reads "TESTCODE" and "ELECTRODE" reads "ELEC TRODE". A space
// only a column wider than the gaps inside its words still reads as none
// ("ELEKTRODA BIPOLARNA"), most of all beside the open sides of A, V, W, Y
// and T: every space must leave SpaceMargin blank columns more than the
// widest gap inside a word of its line, in every language.
void tst_HFLeakageTestDetails::detailPanelSetsWordsApart()
{
    QFETCH(QString, language);
    const auto translator = TextFit::installLanguage(language);
    QVERIFY(translator);
    // With a widest gap of 1 pixel inside a word, a space of 3 passes and one of 2 is a fault.
    const int SpaceMargin = 2;
    struct Line
    {
        QString text;
        int pixelSize;
        QFont::Weight weight;
        QRect place;
        Qt::Alignment align;
    };
    // Where the panel writes its heading and its lines; one line each, so
    // that a long text is measured whole.
    const QRect heading(Layout::Margin, Layout::Margin, Layout::TextWidth, Layout::HeadingHeight);
    const QRect line(Layout::BulletIndent, Layout::Margin, 2000, Layout::LineHeight);
    QList<Line> lines;
    // Covers the power codes too, although the check of the room on the panel below begins with
    // the HF leakage codes.
    for (int code = HFLeakageTestDetails::FirstTestCode; code <= HFLeakageTestDetails::LastTestCode; ++code) {
        const auto c = TestCode(code);
        // The lookup goes by context and exact source text. If either stops matching the
        // catalogue, translate() returns the English text and the row no longer measures its
        // language.
        lines << Line {
            QCoreApplication::translate("HFLeakageTestDetails", "TEST CODE %1").arg(m_details.testCodeToString(c)),
            Layout::HeadingPixelSize, QFont::Bold, heading, Qt::AlignRight
        };
        // The description is measured unwrapped, on one line like the others, so that all its
        // spaces are judged together.
        for (const QString &text :
             { QCoreApplication::translate("HFLeakageTestDetails", "IEC 601-2-2 part 1 FIGURE %1")
                   .arg(m_details.testCodeIECFigureNumber(c)),
               m_details.testCodeDescriptionString(c), m_details.testCodeESUString(c), m_details.testCodeModeString(c),
               m_details.testCodeCutCoagString(c), m_details.testCodeElectrodeString(c) })
            lines << Line { text, Layout::LinePixelSize, QFont::Normal, line, Qt::AlignLeft };
    }
    QStringList faults;
    // Many codes share their texts, and each text is drawn and scanned only once. The text alone
    // is the key, so one used in two fonts would be measured only in the first.
    QSet<QString> seen;
    for (const Line &l : lines) {
        if (seen.contains(l.text))
            continue;
        seen.insert(l.text);
        const Spacing s = spacingOf(l.text, l.pixelSize, l.weight, l.place, l.align);
        // A one-word line still has INT_MAX here and is passed over.
        if (s.narrowestSpace != INT_MAX && s.narrowestSpace < s.widestGapInWord + SpaceMargin)
            faults << QStringLiteral("\"%1\": space %2 px, gap in a word %3 px")
                          .arg(l.text)
                          .arg(s.narrowestSpace)
                          .arg(s.widestGapInWord);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_HFLeakageTestDetails::detailPanelTextsFitThePanel_data()
{
    // Columns and rows are added to the test whose data function is running, so this call gives
    // the fit test the same languages.
    detailPanelSetsWordsApart_data();
}

// Wider spaces make longer lines: each text must still stay in its place on
// the panel of every HF leakage circuit (the panel is drawn for those only).
// The heading and the figure line keep the panel's margin on both sides, the
// description wraps into its three lines, and a bullet line, one line high,
// keeps the same margin to the right-hand frame.
void tst_HFLeakageTestDetails::detailPanelTextsFitThePanel()
{
    QFETCH(QString, language);
    const auto translator = TextFit::installLanguage(language);
    QVERIFY(translator);
    // Nothing is drawn on it; it only serves as the paint device the fonts and metrics are made
    // for.
    QImage image(1, 1, QImage::Format_RGB32);
    const QFontMetrics heading(HFLeakageTestDetails::detailFont(&image, Layout::HeadingPixelSize, QFont::Bold), &image);
    const QFontMetrics line(HFLeakageTestDetails::detailFont(&image, Layout::LinePixelSize, QFont::Normal), &image);
    const int width = HFLeakageTestDetails::PanelWidth - 2 * Layout::Margin;
    // The indent is already measured from the panel's left edge, so only the right-hand margin is
    // taken off besides it.
    const int bulletWidth = HFLeakageTestDetails::PanelWidth - Layout::BulletIndent - Layout::Margin;

    QStringList faults;
    // A text that exactly fills its room still fits; only a larger width or height is a fault.
    const auto check = [&faults](const QString &text, const QSize &size, const QSize &room) {
        if (size.width() > room.width() || size.height() > room.height())
            faults << QStringLiteral("\"%1\": %2 x %3 px in %4 x %5")
                          .arg(text)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(room.width())
                          .arg(room.height());
    };
    for (int code = HFLeakageTestDetails::FirstHFLeakageTestCode; code <= HFLeakageTestDetails::LastTestCode; ++code) {
        const auto c = TestCode(code);
        const QString title
            = QCoreApplication::translate("HFLeakageTestDetails", "TEST CODE %1").arg(m_details.testCodeToString(c));
        // The height is compared with itself, so only the width can fail here, as for the figure
        // and the bullet lines.
        check(title, QSize(heading.horizontalAdvance(title), heading.height()), QSize(width, heading.height()));
        const QString figure = QCoreApplication::translate("HFLeakageTestDetails", "IEC 601-2-2 part 1 FIGURE %1")
                                   .arg(m_details.testCodeIECFigureNumber(c));
        check(figure, QSize(line.horizontalAdvance(figure), line.height()), QSize(width, line.height()));
        const QString description = m_details.testCodeDescriptionString(c);
        // The rectangle is 1000 high so that the wrapped text reports its full height instead of
        // being limited by the room. Wrapping breaks only between words, so a single word wider
        // than the panel's text area shows up as too great a width.
        check(description,
              line.boundingRect(QRect(0, 0, width, 1000), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, description)
                  .size(),
              QSize(width, Layout::DescriptionHeight));
        for (const QString &text : { m_details.testCodeESUString(c), m_details.testCodeModeString(c),
                                     m_details.testCodeCutCoagString(c), m_details.testCodeElectrodeString(c) })
            check(text, QSize(line.horizontalAdvance(text), line.height()), QSize(bulletWidth, line.height()));
    }
    // Codes that share a text report the same fault, which is listed once.
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Fonts and pictures need the GUI application object that this macro creates; the translators are
// installed on it too.
QTEST_MAIN(tst_HFLeakageTestDetails)
#include "tst_hfleakagetestdetails.moc"
