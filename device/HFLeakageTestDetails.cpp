#include "HFLeakageTestDetails.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Texts held once for the whole program; never translated.
const char *const UnknownCodeText = "?";
const char *const UnknownFigureText = "?";
const char *const NotApplicableFigureText = "n/a";
const char *const DetailFontFamily = "Arial";
// Pixels added to each space of the panel's texts.
const int DetailWordSpacing = 1;

// What a code measures; translated when handed out.
const char *const Descriptions[] = {
    QT_TRANSLATE_NOOP("HFLeakageTestDetails", "MEASUREMENT OF OUTPUT POWER BI-POLAR OUTPUT"),
    QT_TRANSLATE_NOOP("HFLeakageTestDetails", "MEASUREMENT OF OUTPUT POWER MONO-POLAR OUTPUT"),
    QT_TRANSLATE_NOOP("HFLeakageTestDetails", "MEASUREMENT OF H.F. LEAKAGE CURRENT FROM A BIPOLAR ELECTRODE"),
    QT_TRANSLATE_NOOP("HFLeakageTestDetails",
                      "MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE ISOLATED FROM EARTH "
                      "AT HIGH FREQUENCY"),
    QT_TRANSLATE_NOOP("HFLeakageTestDetails",
                      "MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH "
                      "AND LOAD FROM ACTIVE ELECTRODE TO EARTH"),
    QT_TRANSLATE_NOOP("HFLeakageTestDetails",
                      "MEASUREMENT OF H.F. LEAKAGE CURRENT WITH NEUTRAL ELECTRODE REFERENCED TO EARTH "
                      "AND LOAD BETWEEN ELECTRODES"),
};
enum Description { A, B, C, D, E, F };

const char *const UserSetLoad = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "USER SET LOAD RESISTANCE");
const char *const EarthIsolated = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "EARTH ISOLATED ESU");
const char *const EarthReferenced = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "EARTH REFERENCED ESU");

// The electrode-mode line of the detail panel (two spellings, as shown).
const char *const BiPolarElectrode = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "BI-POLAR ELECTRODE");
const char *const BipolarElectrode = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "BIPOLAR ELECTRODE");
const char *const MonoPolarElectrode = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "MONO-POLAR ELECTRODE");

const char *const Bipolar = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "BIPOLAR");
const char *const Monopolar = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "MONOPOLAR");
const char *const Cut = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "CUT");
const char *const Coag = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "COAG");

const char *const BothElectrodes = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "BOTH ELECTRODES");
const char *const ActiveAndNeutral = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "ACTIVE AND NEUTRAL ELECTRODE");
const char *const FirstElectrode = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "FIRST ELECTRODE");
const char *const SecondElectrode = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "SECOND ELECTRODE");
const char *const ActiveElectrode = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "ACTIVE ELECTRODE");
const char *const NeutralElectrode = QT_TRANSLATE_NOOP("HFLeakageTestDetails", "NEUTRAL ELECTRODE");

struct CodeRow
{
    const char *code;
    const char *figure;
    Description description;
    const char *esu;
    const char *mode;
    const char *polarity;
    const char *cutCoag;
    int cutCoagStatus; // 0 cut, 1 coag
    int monoBipolar;   // 0 monopolar, 1 bipolar, 2 not a power code
    const char *electrode;
    int configId;
    int loadStatus;
};

// One row per TestCode, in order. The configuration byte of the HF leakage
// codes 8 to 23 is 0x80 + 0x01 (earth referenced) + 0x02 (monopolar)
// + 0x08 (coag) + 0x20 (second electrode); the additional configurations 24
// to 28 all use the byte of "1211", and the power codes send 0. Codes 24 to 26
// are earth-isolated configurations although their strings begin with 2.
const CodeRow Catalogue[HFLeakageTestDetails::TestCodeCount] = {
    { "0110", "106", A, UserSetLoad, BiPolarElectrode, Bipolar, Cut, 0, 1, BothElectrodes, 0, 0 },
    { "0120", "106", A, UserSetLoad, BiPolarElectrode, Bipolar, Coag, 1, 1, BothElectrodes, 0, 0 },
    { "0210", "105", B, UserSetLoad, MonoPolarElectrode, Monopolar, Cut, 0, 0, ActiveAndNeutral, 0, 0 },
    { "0220", "105", B, UserSetLoad, MonoPolarElectrode, Monopolar, Coag, 1, 0, ActiveAndNeutral, 0, 0 },
    { "0112", "106", A, UserSetLoad, BiPolarElectrode, Bipolar, Cut, 0, 1, BothElectrodes, 0, 0 },
    { "0122", "106", A, UserSetLoad, BiPolarElectrode, Bipolar, Coag, 1, 1, BothElectrodes, 0, 0 },
    { "0212", "105", B, UserSetLoad, MonoPolarElectrode, Monopolar, Cut, 0, 0, ActiveAndNeutral, 0, 0 },
    { "0222", "105", B, UserSetLoad, MonoPolarElectrode, Monopolar, Coag, 1, 0, ActiveAndNeutral, 0, 0 },
    { "1111", "104", C, EarthIsolated, BipolarElectrode, Bipolar, Cut, 0, 2, FirstElectrode, 0x80, 1 },
    { "1112", "104", C, EarthIsolated, BipolarElectrode, Bipolar, Cut, 0, 2, SecondElectrode, 0xA0, 1 },
    { "1121", "104", C, EarthIsolated, BipolarElectrode, Bipolar, Coag, 1, 2, FirstElectrode, 0x88, 1 },
    { "1122", "104", C, EarthIsolated, BipolarElectrode, Bipolar, Coag, 1, 2, SecondElectrode, 0xA8, 1 },
    { "1211", "103", D, EarthIsolated, MonoPolarElectrode, Monopolar, Cut, 0, 2, ActiveElectrode, 0x82, 0 },
    { "1212", "103", D, EarthIsolated, MonoPolarElectrode, Monopolar, Cut, 0, 2, NeutralElectrode, 0xA2, 0 },
    { "1221", "103", D, EarthIsolated, MonoPolarElectrode, Monopolar, Coag, 1, 2, ActiveElectrode, 0x8A, 0 },
    { "1222", "103", D, EarthIsolated, MonoPolarElectrode, Monopolar, Coag, 1, 2, NeutralElectrode, 0xAA, 0 },
    { "2111", "104", C, EarthReferenced, BipolarElectrode, Bipolar, Cut, 0, 2, FirstElectrode, 0x81, 1 },
    { "2112", "104", C, EarthReferenced, BipolarElectrode, Bipolar, Cut, 0, 2, SecondElectrode, 0xA1, 1 },
    { "2121", "104", C, EarthReferenced, BipolarElectrode, Bipolar, Coag, 1, 2, FirstElectrode, 0x89, 1 },
    { "2122", "104", C, EarthReferenced, BipolarElectrode, Bipolar, Coag, 1, 2, SecondElectrode, 0xA9, 1 },
    { "2211", "102", E, EarthReferenced, MonoPolarElectrode, Monopolar, Cut, 0, 2, ActiveElectrode, 0x83, 1 },
    { "2212", "101", F, EarthReferenced, MonoPolarElectrode, Monopolar, Cut, 0, 2, NeutralElectrode, 0xA3, 1 },
    { "2221", "102", E, EarthReferenced, MonoPolarElectrode, Monopolar, Coag, 1, 2, ActiveElectrode, 0x8B, 1 },
    { "2222", "101", F, EarthReferenced, MonoPolarElectrode, Monopolar, Coag, 1, 2, NeutralElectrode, 0xAB, 1 },
    { "2113", NotApplicableFigureText, C, EarthIsolated, BipolarElectrode, Bipolar, Cut, 0, 2, FirstElectrode, 0x82,
      1 },
    { "2114", NotApplicableFigureText, C, EarthIsolated, BipolarElectrode, Bipolar, Cut, 0, 2, FirstElectrode, 0x82,
      0 },
    { "2115", NotApplicableFigureText, C, EarthIsolated, BipolarElectrode, Bipolar, Cut, 0, 2, FirstElectrode, 0x82,
      1 },
    { "2213", NotApplicableFigureText, F, EarthReferenced, MonoPolarElectrode, Monopolar, Cut, 0, 2, NeutralElectrode,
      0x82, 1 },
    { "2223", NotApplicableFigureText, F, EarthReferenced, MonoPolarElectrode, Monopolar, Coag, 1, 2, NeutralElectrode,
      0x82, 1 },
};

// Permitted current by load band, from the top: the first band whose lower
// bound the load reaches applies.
struct LimitBand
{
    int minimumLoad;
    int normal;
    int highDutyCycle;
};
const LimitBand LimitBands[] = {
    { 2560, 274, 217 }, { 1280, 465, 367 }, { 640, 801, 633 },  { 320, 1061, 839 }, { 160, 1549, 1225 },
    { 80, 3000, 2372 }, { 40, 3900, 3082 }, { 20, 4899, 3873 }, { 10, 6554, 5184 },
};
const LimitBand BelowTenOhms = { 0, 6000, 4743 };
constexpr int ExternalLoadLimit = 8000;
constexpr int HFLeakageLimitCap = 300;

} // namespace

HFLeakageTestDetails::HFLeakageTestDetails(QObject *parent)
    : QObject(parent)
{
    // The diagrams live in a static library: naming their initialiser here
    // registers them and keeps the linker from dropping them.
    Q_INIT_RESOURCE(vxd_diagrams);
}

QString HFLeakageTestDetails::testCodeToString(TestCode code) const
{
    return QString::fromLatin1(isValid(code) ? Catalogue[code].code : UnknownCodeText);
}

QString HFLeakageTestDetails::testCodeIECFigureNumber(TestCode code) const
{
    return QString::fromLatin1(isValid(code) ? Catalogue[code].figure : UnknownFigureText);
}

QString HFLeakageTestDetails::testCodeDescriptionString(TestCode code) const
{
    if (!isValid(code))
        return QString::fromLatin1(UnknownCodeText);
    return tr(Descriptions[Catalogue[code].description]);
}

QString HFLeakageTestDetails::testCodeESUString(TestCode code) const
{
    return isValid(code) ? tr(Catalogue[code].esu) : QString::fromLatin1(UnknownCodeText);
}

QString HFLeakageTestDetails::testCodeModeString(TestCode code) const
{
    return isValid(code) ? tr(Catalogue[code].mode) : QString::fromLatin1(UnknownCodeText);
}

QString HFLeakageTestDetails::testCodeModeString2(TestCode code) const
{
    return isValid(code) ? tr(Catalogue[code].polarity) : QString::fromLatin1(UnknownCodeText);
}

QString HFLeakageTestDetails::testCodeCutCoagString(TestCode code) const
{
    return isValid(code) ? tr(Catalogue[code].cutCoag) : QString::fromLatin1(UnknownCodeText);
}

int HFLeakageTestDetails::testCodeCutCoagStatus(TestCode code) const
{
    return isValid(code) ? Catalogue[code].cutCoagStatus : 2;
}

int HFLeakageTestDetails::testCodeMonoBipolarStatus(TestCode code) const
{
    return isValid(code) ? Catalogue[code].monoBipolar : 2;
}

QString HFLeakageTestDetails::testCodeElectrodeString(TestCode code) const
{
    return isValid(code) ? tr(Catalogue[code].electrode) : QString::fromLatin1(UnknownCodeText);
}

int HFLeakageTestDetails::testCodeToConfigId(TestCode code) const
{
    return isValid(code) ? Catalogue[code].configId : 0;
}

int HFLeakageTestDetails::testCodeToLoadStatus(TestCode code) const
{
    return isValid(code) ? Catalogue[code].loadStatus : 0;
}

QPixmap HFLeakageTestDetails::testCodeToDiagram(TestCode code) const
{
    if (!isValid(code))
        return QPixmap();
    return QPixmap(QStringLiteral(":/%1.png").arg(QLatin1String(Catalogue[code].code)));
}

QPixmap HFLeakageTestDetails::testCodeToDetail(TestCode code) const
{
    QPixmap pixmap(PanelWidth, PanelHeight);
    // A new pixmap holds whatever memory it got; no pixel may show that.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // White background in a black frame; the frame is drawn on the pixel
    // centres so that it stays one crisp pixel wide with antialiasing on.
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0.5, 0.5, PanelWidth - 1, PanelHeight - 1));
    painter.setBrush(Qt::black);

    using L = DetailLayout;

    painter.setFont(detailFont(&pixmap, L::HeadingPixelSize, QFont::Bold));
    painter.setPen(Qt::black);
    painter.drawText(QRect(L::Margin, L::Margin, L::TextWidth, L::HeadingHeight), Qt::AlignTop | Qt::AlignRight,
                     tr("TEST CODE %1").arg(testCodeToString(code)));

    painter.setFont(detailFont(&pixmap, L::LinePixelSize, QFont::Normal));
    painter.drawText(QRect(L::Margin, L::FigureTop, L::TextWidth, L::LineHeight), Qt::AlignTop | Qt::AlignLeft,
                     tr("IEC 601-2-2 part 1 FIGURE %1").arg(testCodeIECFigureNumber(code)));

    painter.setPen(Qt::blue);
    painter.drawText(QRect(L::Margin, L::DescriptionTop, L::TextWidth, L::DescriptionHeight),
                     Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, testCodeDescriptionString(code));

    // Bullet lines: a small bar in the current brush, the text beside it.
    const int textFlags = Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap;
    const auto text
        = [](int line) { return QRect(L::BulletIndent, L::bulletLineTop(line), L::TextWidth, L::LineHeight); };
    auto bullet = [&painter](int line) {
        painter.setPen(Qt::NoPen);
        painter.drawRect(L::Margin, L::bulletLineTop(line) + L::BulletBarTop, L::BulletBarWidth, L::BulletBarHeight);
    };

    bullet(0);
    painter.setPen(Qt::black);
    painter.drawText(text(0), textFlags, testCodeESUString(code));

    bullet(1);
    painter.setPen(Qt::black);
    painter.drawText(text(1), textFlags, testCodeModeString(code));

    // Cut in black on yellow, coag (and anything unknown) in white on blue.
    // Both sides of the comparison are translated, so it holds in any language.
    bullet(2);
    const QString cutCoag = testCodeCutCoagString(code);
    const QRect bounds = painter.fontMetrics().boundingRect(cutCoag);
    const bool isCut = cutCoag == tr(Cut);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isCut ? Qt::yellow : Qt::blue);
    painter.drawRect(QRect(L::BulletIndent, L::bulletLineTop(2), bounds.width() + 1, bounds.height()));
    painter.setPen(isCut ? Qt::black : Qt::white);
    painter.drawText(text(2), textFlags, cutCoag);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    bullet(3);
    painter.setPen(Qt::red);
    painter.drawText(text(3), textFlags, testCodeElectrodeString(code));

    painter.end();
    return pixmap;
}

QFont HFLeakageTestDetails::detailFont(QPaintDevice *device, int pixelSize, QFont::Weight weight)
{
    QFont font(QFont(QString::fromLatin1(DetailFontFamily)), device);
    // Without antialiasing a glyph lands on whole pixels while fractional
    // advances move the pen by parts of one, so letters crowd or drift apart
    // and words run together; fully hinted glyphs advance by whole pixels and
    // keep every letter and space its own width.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // The font's space leaves 3 blank columns where the gaps inside its
    // capitals reach 2, and its kerning pulls A, T, V, W and Y into a space
    // next to them, so that words run together. Unkerned and a pixel wider,
    // a space stays clearly wider than any gap inside a word.
    font.setKerning(false);
    font.setWordSpacing(DetailWordSpacing);
    return font;
}

int HFLeakageTestDetails::overCurrentLimit(int load, TestCode code, bool highDutyCycle)
{
    // An external load is not the instrument's: only the measuring range bounds it.
    if (code >= FirstExternalLoadTestCode && code <= LastPowerTestCode)
        return ExternalLoadLimit;

    const LimitBand *band = &BelowTenOhms;
    for (const LimitBand &b : LimitBands) {
        if (load >= b.minimumLoad) {
            band = &b;
            break;
        }
    }
    int limit = highDutyCycle ? band->highDutyCycle : band->normal;

    // A load on the 5-ohm grid (remainder 5) is held to the low-load limit.
    const int fiveOhmCap = highDutyCycle ? BelowTenOhms.highDutyCycle : BelowTenOhms.normal;
    if (load % 10 == 5 && limit > fiveOhmCap)
        limit = fiveOhmCap;

    // Anything above the power codes, out-of-range values included, is
    // judged as an HF leakage test.
    if (code > LastPowerTestCode && limit > HFLeakageLimitCap)
        limit = HFLeakageLimitCap;
    return limit;
}

bool HFLeakageTestDetails::countOverLimit(int &counter, float current, int limit)
{
    if (current > limit) {
        // Saturates: only "two or more" matters, and a test that runs for
        // ever must not wrap the count round.
        if (counter < 2)
            ++counter;
    } else {
        counter = 0;
    }
    return counter >= 2;
}

bool HFLeakageTestDetails::isOverCurrentLimit(int load, float current, TestCode code)
{
    return countOverLimit(m_overCurrentCount, current, overCurrentLimit(load, code, false));
}

bool HFLeakageTestDetails::isOverHighDutyCycleCurrentLimit(int load, float current, TestCode code, int &limit)
{
    limit = overCurrentLimit(load, code, true);
    return countOverLimit(m_highDutyCycleOverCurrentCount, current, limit);
}

void HFLeakageTestDetails::resetOverCurrentCounters()
{
    m_overCurrentCount = 0;
    m_highDutyCycleOverCurrentCount = 0;
}

HFLeakageTestDetails::TestCode HFLeakageTestDetails::getPowerTestCodeFromSettings(bool monopolar, bool cut, int section)
{
    // Section 3 is the external-load power test; every other section uses the internal load.
    const int externalLoadSection = 3;
    return TestCode((monopolar ? 2 : 0) + (cut ? 0 : 1) + (section == externalLoadSection ? 4 : 0));
}
