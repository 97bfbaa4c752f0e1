#pragma once

#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QString>

// The one catalogue of the instrument's 29 test codes: eight power-test codes
// (0 to 7, 4 to 7 with an external load) and twenty-one HF leakage
// configurations (8 to 28). For each code it answers the texts shown to the
// operator, the IEC figure, the circuit diagram and detail panel, the relay
// configuration byte and load flag sent to the measurement microcontroller,
// cut or coag, the polarity of a power code, and whether a current reading
// exceeds the permitted current of the load.
//
// Any value outside 0 to 28 is answered, never refused: "?" texts, status 2,
// configuration byte and load flag 0, a null diagram.
class HFLeakageTestDetails : public QObject
{
    Q_OBJECT
public:
    // The codes have no names of their own: the four-digit code strings are the
    // vocabulary. The fixed underlying type lets any int travel through the
    // type (out-of-range values are part of the contract).
    enum TestCode : int {
        FirstTestCode = 0,
        FirstExternalLoadTestCode = 4,
        LastPowerTestCode = 7,
        FirstHFLeakageTestCode = 8,
        LastTestCode = 28
    };
    static constexpr int TestCodeCount = 29;

    // Size of a detail panel and of a circuit diagram (the settings page shows
    // both in the same 281 x 130 place).
    static constexpr int PanelWidth = 281;
    static constexpr int PanelHeight = 130;

    // Where the detail panel writes, in its pixels: the heading and the
    // figure line, the description wrapped into three lines, then four
    // bullet lines, each a bar at the margin with its text at the indent.
    // The checks of the panel read the same names, so they follow a change
    // of the layout.
    struct DetailLayout
    {
        // Free pixels between the frame and the texts, left, right and top.
        static constexpr int Margin = 4;
        // The width the heading, figure and description lines are set in.
        static constexpr int TextWidth = PanelWidth - 2 * Margin;
        // The heading: bold, right-aligned.
        static constexpr int HeadingPixelSize = 11;
        static constexpr int HeadingHeight = 14;
        // Every other line: normal weight, one line box high.
        static constexpr int LinePixelSize = 10;
        static constexpr int LineHeight = 13;
        static constexpr int FigureTop = Margin + HeadingHeight;
        static constexpr int DescriptionTop = FigureTop + LineHeight;
        static constexpr int DescriptionLines = 3;
        static constexpr int DescriptionHeight = DescriptionLines * LineHeight;
        static constexpr int BulletLinesTop = DescriptionTop + DescriptionHeight;
        static constexpr int BulletLineCount = 4;
        // Where a bullet line's text starts, clear of its bar.
        static constexpr int BulletIndent = 22;
        // The bar of a bullet line, at the margin, its top below the line's.
        static constexpr int BulletBarTop = 3;
        static constexpr int BulletBarWidth = 15;
        static constexpr int BulletBarHeight = 6;

        // The top row of the bullet line with the index (0 to BulletLineCount - 1).
        static constexpr int bulletLineTop(int index) { return BulletLinesTop + index * LineHeight; }
    };

    explicit HFLeakageTestDetails(QObject *parent = nullptr);

    QString testCodeToString(TestCode code) const;
    QString testCodeIECFigureNumber(TestCode code) const;
    QString testCodeDescriptionString(TestCode code) const;
    QString testCodeESUString(TestCode code) const;
    QString testCodeModeString(TestCode code) const;
    QString testCodeModeString2(TestCode code) const;
    QString testCodeCutCoagString(TestCode code) const;
    // 0 cut, 1 coag, 2 out of range.
    int testCodeCutCoagStatus(TestCode code) const;
    // Power codes only: 0 monopolar, 1 bipolar; 2 for every other value.
    int testCodeMonoBipolarStatus(TestCode code) const;
    QString testCodeElectrodeString(TestCode code) const;
    // Relay configuration byte of the RMS and on-time commands.
    int testCodeToConfigId(TestCode code) const;
    // 1 when the test uses the set load, else 0.
    int testCodeToLoadStatus(TestCode code) const;
    QPixmap testCodeToDiagram(TestCode code) const;
    QPixmap testCodeToDetail(TestCode code) const;
    // The font the detail panel writes its texts in on a device, in one of
    // DetailLayout's sizes: the heading bold, the lines normal; unkerned,
    // its spaces widened.
    static QFont detailFont(QPaintDevice *device, int pixelSize, QFont::Weight weight);

    // Whether a current reading (mA) at a load (ohms) counts as an excess
    // current: only the second and every further consecutive reading above the
    // limit trips, so a single spike never stops a test.
    bool isOverCurrentLimit(int load, float current, TestCode code);
    // The same with the high-duty-cycle limits; writes the limit it applied
    // into limit.
    bool isOverHighDutyCycleCurrentLimit(int load, float current, TestCode code, int &limit);
    // Both over-current counters back to 0. Called when a test starts, so that
    // one over-limit reading at the end of a test cannot make the next test's
    // first one trip at once.
    void resetOverCurrentCounters();

    // The power code for a polarity, a cut/coag choice and a
    // MeasurementBoardController::SECTION (only 3, the external load, counts).
    TestCode getPowerTestCodeFromSettings(bool monopolar, bool cut, int section);

private:
    // The limit in mA that the over-current checks apply at a load.
    static int overCurrentLimit(int load, TestCode code, bool highDutyCycle);
    static bool isValid(TestCode code) { return code >= FirstTestCode && code <= LastTestCode; }
    static bool countOverLimit(int &counter, float current, int limit);

    // Consecutive over-limit readings of each check. The registry holds the
    // one catalogue, so each counter is shared by every screen that judges
    // readings.
    int m_overCurrentCount = 0;
    int m_highDutyCycleOverCurrentCount = 0;
};
