/*
 * Checks the factory, byte format and copying of the sequence elements, and how the list reader
 * treats short, long, unknown and cut entries. An entry starts with a length byte that counts the
 * whole entry, itself and the id included, so several tests put another element behind the one
 * under test to see that reading goes on at the right place. make() and read() record their
 * elements in m_owned, which cleanup() deletes; a test that gets an element in another way must
 * add it there itself. setDistinctSettings() has to know the class of each id in OwnIds, or the
 * round-trip test fails.
 */
#include "VqrTestElementId.h"
#include "ZkVqrTestSequenceElements.h"
#include "ZkVqrTestSequenceFactory.h"

#include <QtTest>

#include <memory>
#include <type_traits>

static_assert(std::has_virtual_destructor<Zk::VqrTestSequenceElement>::value,
              "owners delete sequence elements through the base class");
// Copying through a base would slice an element or give it another's id.
static_assert(!std::is_copy_assignable<Zk::VqrTestSequenceElement>::value, "no copy through the base");
static_assert(!std::is_copy_assignable<Zk::VqrTestSequenceElementESAGraphTest>::value,
              "no copy between the graph classes");

// This instrument's sequence elements, their factory and the sequence list.
class tst_VqrTestSequenceElements : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    // QTest calls a slot ending in _data first, to collect the rows for the slot of the same name
    // without that ending. The two must be renamed together.
    void newElementWritesItsDefaults_data();
    void newElementWritesItsDefaults();
    void newGraphElementHoldsElevenPointsPerTable();
    void factoryMakesEverySequenceIdAndNothingElse();
    void elementRoundTripsThroughAList_data();
    void elementRoundTripsThroughAList();
    void externalLoadKeepsThePrecisionOfItsDecade_data();
    void externalLoadKeepsThePrecisionOfItsDecade();
    void userTestLengthCountsTheTextsAsWritten_data();
    void userTestLengthCountsTheTextsAsWritten();
    void copiedElementEqualsItsOriginal_data();
    void copiedElementEqualsItsOriginal();
    void graphClassesShareOneBase();

    void hfTestCodeIndexIsCheckedWhereItIsUsed_data();
    void hfTestCodeIndexIsCheckedWhereItIsUsed();
    void graphPointCountBeyondTheTableIsKeptButClampedInUse();
    void fixedElementAlwaysWritesItsOwnLength();

    void listReadsElementsOneAfterAnother();
    void lengthByteCutsThePayload_data();
    void lengthByteCutsThePayload();
    void unknownIdsAreSkippedByTheirLength();
    void bareHeaderKeepsTheDefaults();
    void listCutInsideAnElementIsReported();
    void readingAppendsWithoutClearing();

private:
    // The returned elements already belong to m_owned, so a caller must not delete them. Both
    // pointers are optional outputs.
    QList<Zk::VqrTestSequenceElement *> read(const QByteArray &bytes, QDataStream::Status *status = nullptr,
                                             int *bytesLeft = nullptr);
    Zk::VqrTestSequenceElement *make(quint8 id);

    // Owns the elements until cleanup(). An element may be added just once, since a second entry
    // would delete it twice.
    QList<Zk::VqrTestSequenceElement *> m_owned;
};

namespace {

// The message holds the factory's full signature, escaped for a regular expression, so a change to
// its name, return type or argument breaks the tests that expect it. %1 takes the id, and the $
// keeps a pattern for id 25 from matching a message about 254.
const char *const UnknownIdPattern
    = "static Zk::VqrTestSequenceElement\\* Zk::VqrTestSequenceFactory::createElement\\(quint8\\) "
      "Unrecognised id with value: %1$";

// The ids the factory builds: the other instruments' and this instrument's.
const QList<int> OtherIds = { 1,   17,  18,  21,  32,  33,  34,  35,  46,  47,  48,  49,  50,  51,  64,  66,  67,  69,
                              70,  71,  72,  80,  81,  83,  84,  85,  96,  98,  99,  100, 112, 113, 114, 115, 145, 176,
                              177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193 };
// An id in neither list counts as unknown in the factory test, so a new element needs its id here
// or above. The round-trip and copy tests run one row for each id in this list.
const QList<int> OwnIds = { 224, 225, 226, 227, 228, 238, 239, 240, 241, 242, 243, 253 };

// Writing also changes the elements: it sets their length field, which some tests check
// afterwards.
QByteArray write(const QList<Zk::VqrTestSequenceElement *> &elements)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << elements;
    return bytes;
}

QByteArray write(Zk::VqrTestSequenceElement *element)
{
    return write(QList<Zk::VqrTestSequenceElement *> { element });
}

// Puts out each value low byte first, so 360, or 0x0168, becomes 68 01, and fills up with zeros to
// count words. The default gives 40 bytes, because a graph table stores all 20 places however many
// are in use. Values must lie within 0 to 65535, and there must be no more of them than count.
QByteArray words(std::initializer_list<int> values, int count = 20)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value & 0xFF)).append(char(value >> 8));
    bytes.append(QByteArray(2 * (count - int(values.size())), '\0'));
    return bytes;
}

// The bytes of a new graph element with the given id.
QByteArray newGraphBytes(quint8 id)
{
    // The 177 (0xB1) bytes are 15 bytes of start, two arrays of 40, 2 bytes more and again two
    // arrays of 40. The upper table has its count at offset 14, its limits at 15 and its loads at
    // 55; the lower one has them at 96, 97 and 137. Other tests patch and compare bytes at these
    // offsets.
    const auto loads = { 100, 190, 280, 370, 460, 550, 640, 730, 820, 910, 1000 };
    return QByteArray(1, char(0xB1)) + char(id) + QByteArray::fromHex("00 6400 C800 E803 02 02 2C01 0A 0B")
        + words({ 60, 180, 360, 360, 318, 276, 234, 192, 150, 108, 66 }) + words(loads) + QByteArray::fromHex("00 0B")
        + words({ 40, 120, 240, 240, 212, 184, 156, 128, 100, 72, 44 }) + words(loads);
}

// Every setting away from its default, so that a reader that skips one shows.
void setDistinctSettings(Zk::VqrTestSequenceElement *element)
{
    // The casts are tried in turn, and an element whose class matches none of them keeps its
    // defaults. A new class needs its own branch with values that differ from its defaults.
    if (auto *rem = dynamic_cast<Zk::VqrTestSequenceElementESARemTest *>(element)) {
        rem->leadingByte = 0x5A;
        rem->upperLimit = 351;
        rem->lowerLimit = 42;
    } else if (auto *hf = dynamic_cast<Zk::VqrTestSequenceElementESAHfTest *>(element)) {
        hf->onTime = 3;
        hf->offTime = 4;
        hf->testTime = 25;
        hf->power = 400;
        hf->testCodeIndex = 21;
        hf->startDelay = 1500;
        hf->testLoad = 500;
        hf->testLimit = 150;
    } else if (auto *cont = dynamic_cast<Zk::VqrTestSequenceElementESAContTest *>(element)) {
        cont->cutCoag = 1;
        cont->upperLimit = 310;
        cont->lowerLimit = 290;
        cont->testTime = 12;
        cont->monoBipolar = 1;
        cont->startLoad = 2500;
        cont->startDelay = 700;
        cont->onTime = 5;
        cont->offTime = 7;
        cont->power = 300;
    } else if (auto *ext = dynamic_cast<Zk::VqrTestSequenceElementESAExtTest *>(element)) {
        ext->cutCoag = 1;
        // All 16 bits are set, so a reader that drops the high byte or takes the word as signed
        // shows.
        ext->upperLimit = 65535;
        ext->lowerLimit = 1;
        ext->testTime = 255;
        ext->monoBipolar = 1;
        // A load is stored with a precision that depends on its size, so this has to be a value
        // that survives storing: the round-trip test expects 47.25 back.
        ext->startLoad = 47.25f;
        ext->startDelay = 10;
        ext->onTime = 60;
        ext->offTime = 1;
        ext->power = 50;
    } else if (auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(element)) {
        graph->cutCoag = 1;
        graph->startLoad = 50;
        graph->startDelay = 300;
        graph->endLoad = 2000;
        graph->onTime = 3;
        graph->offTime = 9;
        graph->power = 120;
        graph->testPoints = 20;
        // The lower count is far below the 20 places while all places are filled below, which lets
        // the tests see that entries beyond a count are kept.
        graph->upperTable.pointCount = 20;
        graph->lowerTable.pointCount = 3;
        for (int i = 0; i < Zk::VqrGraphLimitTable::Capacity; ++i) {
            // The number tells the array and the place: 2019 is place 19 of the upper loads, 3019
            // is place 19 of the lower limits. Swapped arrays or shifted entries show at once.
            graph->upperTable.limits[size_t(i)] = quint16(1000 + i);
            graph->upperTable.loads[size_t(i)] = quint16(2000 + i);
            graph->lowerTable.limits[size_t(i)] = quint16(3000 + i);
            graph->lowerTable.loads[size_t(i)] = quint16(4000 + i);
        }
        graph->monoBipolar = 1;
    } else if (auto *user = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(element)) {
        // The accented letters and the superscript show a text that was damaged by its encoding.
        user->name = QStringLiteral("Lamp test \u00e9t\u00e9");
        user->units = QStringLiteral("cd/m\u00b2");
    }
}

} // namespace

// QTest calls this after each test function and each data row, also when a check has failed, so an
// early return leaks nothing. The list must be emptied as well, or the next call would delete the
// same elements again.
void tst_VqrTestSequenceElements::cleanup()
{
    qDeleteAll(m_owned);
    m_owned.clear();
}

// Elements go to m_owned before the caller checks anything, because a failed check returns from
// the test at once. The status and the count of unread bytes are copied out here, as the stream
// ends with this call.
QList<Zk::VqrTestSequenceElement *> tst_VqrTestSequenceElements::read(const QByteArray &bytes,
                                                                      QDataStream::Status *status, int *bytesLeft)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    QList<Zk::VqrTestSequenceElement *> elements;
    in >> elements;
    m_owned += elements;
    if (status)
        *status = in.status();
    if (bytesLeft)
        *bytesLeft = int(in.device()->bytesAvailable());
    return elements;
}

// An id that the factory does not know gives null, and then nothing is recorded. Tests for such
// ids must announce the factory's debug message first.
Zk::VqrTestSequenceElement *tst_VqrTestSequenceElements::make(quint8 id)
{
    Zk::VqrTestSequenceElement *element = Zk::VqrTestSequenceFactory::createElement(id);
    if (element)
        m_owned.append(element);
    return element;
}

void tst_VqrTestSequenceElements::newElementWritesItsDefaults_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("bytes");

    // The length 07 covers itself, the id E0 and five bytes of settings. Words have their low byte
    // first, so 9001 is 0x0190, or 400, and 6400 is 100.
    QTest::newRow("REM") << 224 << QByteArray::fromHex("07 E0 AB 9001 6400");
    QTest::newRow("HF leakage") << 225 << QByteArray::fromHex("0F E1 02 02 0A 6400 0100 C800 C800 C800");
    QTest::newRow("continuous power") << 226 << QByteArray::fromHex("11 E2 00 7800 5000 28 00 6400 C800 0A 1E 6400");
    QTest::newRow("continuous power P2P")
        << 238 << QByteArray::fromHex("11 EE 00 7800 5000 28 00 6400 C800 0A 1E 6400");
    QTest::newRow("continuous current") << 241 << QByteArray::fromHex("11 F1 00 7800 5000 28 00 6400 C800 0A 1E 6400");
    // The external-load rows differ from the continuous ones in the word at offset 9, the load:
    // F4C1 stands for 0.5, kept in thousandths.
    QTest::newRow("external-load power") << 228 << QByteArray::fromHex("11 E4 00 7800 5000 28 00 F4C1 C800 0A 1E 6400");
    QTest::newRow("external-load power P2P")
        << 240 << QByteArray::fromHex("11 F0 00 7800 5000 28 00 F4C1 C800 0A 1E 6400");
    QTest::newRow("external-load current")
        << 243 << QByteArray::fromHex("11 F3 00 7800 5000 28 00 F4C1 C800 0A 1E 6400");
    QTest::newRow("graph power") << 227 << newGraphBytes(0xE3);
    QTest::newRow("graph power P2P") << 239 << newGraphBytes(0xEF);
    QTest::newRow("graph current") << 242 << newGraphBytes(0xF2);
    QTest::newRow("user test") << 253 << QByteArray::fromHex("04 FD 00 00");
}

void tst_VqrTestSequenceElements::newElementWritesItsDefaults()
{
    QFETCH(int, id);
    QFETCH(QByteArray, bytes);

    Zk::VqrTestSequenceElement *element = make(quint8(id));
    QVERIFY(element);
    QCOMPARE(int(element->id), id);
    // Checked before the first write, because writing sets the length and would hide a wrong one
    // from the factory.
    QCOMPARE(int(element->length), bytes.size());
    QCOMPARE(write(element).toHex(' '), bytes.toHex(' '));

    // The same bytes read back give an element that writes them again.
    QDataStream::Status status;
    const QList<Zk::VqrTestSequenceElement *> back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 1);
    QCOMPARE(write(back.first()), bytes);
}

void tst_VqrTestSequenceElements::newGraphElementHoldsElevenPointsPerTable()
{
    auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(make(VqrIdGraphPowerTest));
    QVERIFY(graph);
    QCOMPARE(int(graph->length), 177);
    QCOMPARE(int(graph->upperTable.pointCount), 11);
    QCOMPARE(int(graph->lowerTable.pointCount), 11);
    QCOMPARE(graph->upperTable.limits, Zk::DefaultUpperLimitWatts);
    QCOMPARE(graph->upperTable.loads, Zk::DefaultUpperLimitLoad);
    QCOMPARE(graph->lowerTable.limits, Zk::DefaultLowerLimitWatts);
    QCOMPARE(graph->lowerTable.loads, Zk::DefaultLowerLimitLoad);
    // The comparisons above use the library's own constants, so these lines tie them to literal
    // numbers. Place 10 is the last one in use, and the places from 11 on hold 0.
    QCOMPARE(int(graph->upperTable.limits[10]), 66);
    QCOMPARE(int(graph->lowerTable.limits[10]), 44);
    QCOMPARE(int(graph->upperTable.loads[11]), 0);
    QCOMPARE(int(graph->lowerTable.limits[19]), 0);
}

void tst_VqrTestSequenceElements::factoryMakesEverySequenceIdAndNothingElse()
{
    // The counter is an int because a quint8 would go from 255 back to 0 and the loop would not
    // end.
    for (int id = 0; id < 256; ++id) {
        const bool known = OtherIds.contains(id) || OwnIds.contains(id);
        // QTest fails a test whose announced message does not come, so the message is announced
        // for the unknown ids alone. A known id that prints it is not covered by this pattern.
        if (!known)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString::fromLatin1(UnknownIdPattern).arg(id)));
        Zk::VqrTestSequenceElement *element = make(quint8(id));
        QVERIFY2(bool(element) == known, qPrintable(QString::number(id)));
        if (element)
            QCOMPARE(int(element->id), id);
    }
}

void tst_VqrTestSequenceElements::elementRoundTripsThroughAList_data()
{
    QTest::addColumn<int>("id");
    for (int id : OwnIds)
        QTest::addRow("%d", id) << id;
}

void tst_VqrTestSequenceElements::elementRoundTripsThroughAList()
{
    QFETCH(int, id);

    Zk::VqrTestSequenceElement *element = make(quint8(id));
    setDistinctSettings(element);
    Zk::VqrTestSequenceElement *fresh = make(quint8(id));
    const QByteArray bytes = write(element);
    // Guards the test itself: if setDistinctSettings() had no branch for this class, the element
    // would hold its defaults, and a reader that skips a field would go unnoticed.
    QVERIFY(bytes != write(fresh));

    // Framed by a neighbour on each side, so that a wrong length shows too.
    Zk::VqrTestSequenceElement *before = make(VqrIdUserTest);
    Zk::VqrTestSequenceElement *after = make(VqrIdRemTest);
    const QByteArray list = write({ before, element, after });
    QDataStream::Status status;
    const QList<Zk::VqrTestSequenceElement *> back = read(list, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 3);
    QCOMPARE(int(back.at(1)->id), id);
    QCOMPARE(write(back.at(1)).toHex(' '), bytes.toHex(' '));
    QCOMPARE(write(back), list);

    // Single fields are checked too, because a writer and a reader that swap two fields in the
    // same way still produce equal bytes.
    if (auto *user = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(back.at(1))) {
        QCOMPARE(user->name.text(), QStringLiteral("Lamp test \u00e9t\u00e9"));
        QCOMPARE(user->units.text(), QStringLiteral("cd/m\u00b2"));
    }
    if (auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(back.at(1))) {
        QCOMPARE(int(graph->upperTable.loads[19]), 2019);
        QCOMPARE(int(graph->lowerTable.limits[19]), 3019);
        QCOMPARE(int(graph->lowerTable.pointCount), 3);
        QCOMPARE(int(graph->monoBipolar), 1);
    }
    if (auto *ext = dynamic_cast<Zk::VqrTestSequenceElementESAExtTest *>(back.at(1)))
        QCOMPARE(ext->startLoad, 47.25f);
}

void tst_VqrTestSequenceElements::externalLoadKeepsThePrecisionOfItsDecade_data()
{
    QTest::addColumn<float>("load");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<float>("readBack");

    // Thousandths are marked by the two top bits of the word: 0.5 is 500, or 0x01F4, which with
    // 0xC000 makes 0xC1F4, stored as F4 C1. In the same way 2.25 is 2250, or 0x08CA. Whole ohms
    // leave both bits clear, so 1234.5 is rounded to 1235 and stored as 0x04D3.
    QTest::newRow("0.5 in thousandths") << 0.5f << QByteArray::fromHex("F4C1") << 0.5f;
    QTest::newRow("2.25 kept") << 2.25f << QByteArray::fromHex("CAC8") << 2.25f;
    QTest::newRow("1234.5 to whole ohms") << 1234.5f << QByteArray::fromHex("D304") << 1235.0f;
    QTest::newRow("negative stored as 0") << -4.0f << QByteArray::fromHex("00C0") << 0.0f;
}

void tst_VqrTestSequenceElements::externalLoadKeepsThePrecisionOfItsDecade()
{
    QFETCH(float, load);
    QFETCH(QByteArray, word);
    QFETCH(float, readBack);

    auto *ext = dynamic_cast<Zk::VqrTestSequenceElementESAExtTest *>(make(VqrIdExtCurrentTestP2P));
    QVERIFY(ext);
    ext->startLoad = load;
    const QByteArray bytes = write(ext);
    // The load sits at offset 9, behind the length, the id, one byte, two words and two more
    // bytes.
    QCOMPARE(bytes.mid(9, 2).toHex(), word.toHex());

    const QList<Zk::VqrTestSequenceElement *> back = read(bytes);
    QCOMPARE(back.size(), 1);
    QCOMPARE(static_cast<Zk::VqrTestSequenceElementESAExtTest *>(back.first())->startLoad, readBack);
}

void tst_VqrTestSequenceElements::userTestLengthCountsTheTextsAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("nameWritten");
    QTest::addColumn<QString>("unitsWritten");

    // The length is the two texts as written plus 4, for the length byte, the id and a NUL behind
    // each text: 5 + 2 + 4 = 11. With both texts at their bounds it is 200 + 25 + 4 = 229, which
    // still fits in one byte.
    QTest::newRow("5 and 2") << "Lamps"
                             << "mA" << 11 << "Lamps"
                             << "mA";
    const QString longName = QString(250, QLatin1Char('n'));
    QTest::newRow("name cut to 200") << longName << QString() << 204 << longName.left(200) << QString();
    const QString longUnits = QString(40, QLatin1Char('u'));
    QTest::newRow("units cut to 25") << "x" << longUnits << 30 << "x" << longUnits.left(25);
    QTest::newRow("both at their bounds") << QString(200, QLatin1Char('n')) << QString(25, QLatin1Char('u')) << 229
                                          << QString(200, QLatin1Char('n')) << QString(25, QLatin1Char('u'));
}

void tst_VqrTestSequenceElements::userTestLengthCountsTheTextsAsWritten()
{
    QFETCH(QString, name);
    QFETCH(QString, units);
    QFETCH(int, length);
    QFETCH(QString, nameWritten);
    QFETCH(QString, unitsWritten);

    auto *user = static_cast<Zk::VqrTestSequenceElementUserTest *>(make(VqrIdUserTest));
    user->name = name;
    user->units = units;
    // Followed by a REM element that must still be found where the length says.
    const QByteArray bytes = write({ user, make(VqrIdRemTest) });
    // Where char is signed, the byte for 204 would read as -52 without the cast to quint8.
    QCOMPARE(int(quint8(bytes.at(0))), length);
    QCOMPARE(int(user->length), length);
    // The 7 bytes on top are the REM element that follows.
    QCOMPARE(bytes.size(), length + 7);

    QDataStream::Status status;
    const QList<Zk::VqrTestSequenceElement *> back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 2);
    QCOMPARE(static_cast<Zk::VqrTestSequenceElementUserTest *>(back.at(0))->name.text(), nameWritten);
    QCOMPARE(static_cast<Zk::VqrTestSequenceElementUserTest *>(back.at(0))->units.text(), unitsWritten);
    QCOMPARE(int(back.at(1)->id), int(VqrIdRemTest));
}

void tst_VqrTestSequenceElements::copiedElementEqualsItsOriginal_data()
{
    QTest::addColumn<int>("id");
    for (int id : OwnIds)
        QTest::addRow("%d", id) << id;
    // The other instruments' elements copy too, texts included.
    QTest::newRow("178 O-curve") << 178;
    QTest::newRow("80 patient leakage") << 80;
}

void tst_VqrTestSequenceElements::copiedElementEqualsItsOriginal()
{
    QFETCH(int, id);

    Zk::VqrTestSequenceElement *original = make(quint8(id));
    setDistinctSettings(original);
    const QByteArray originalBytes = write(original);

    Zk::VqrTestSequenceElement *copy = Zk::VqrTestSequenceFactory::copyElement(original);
    QVERIFY(copy);
    // The copy does not come from make(), so it has to be handed to m_owned here.
    m_owned.append(copy);
    QVERIFY(copy != original);
    QCOMPARE(int(copy->id), id);
    QCOMPARE(int(copy->length), int(original->length));
    QCOMPARE(write(copy).toHex(' '), originalBytes.toHex(' '));

    if (auto *user = dynamic_cast<Zk::VqrTestSequenceElementUserTest *>(copy)) {
        QCOMPARE(user->name.text(), QStringLiteral("Lamp test \u00e9t\u00e9"));
        QCOMPARE(user->units.text(), QStringLiteral("cd/m\u00b2"));
        user->name = QStringLiteral("Other");
    }
    if (auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(copy)) {
        // Entries beyond the counts are copied as well.
        QCOMPARE(int(graph->lowerTable.pointCount), 3);
        QCOMPARE(int(graph->lowerTable.loads[19]), 4019);
        // Changes the copy at a place beyond its count of 3. If the two elements shared their
        // tables, the comparison at the end would show it.
        graph->lowerTable.loads[19] = 1;
    }
    if (auto *rem = dynamic_cast<Zk::VqrTestSequenceElementESARemTest *>(copy))
        rem->upperLimit = 1;
    // The copy is independent of its original.
    QCOMPARE(write(original), originalBytes);

    QCOMPARE(Zk::VqrTestSequenceFactory::copyElement(nullptr), nullptr);
}

void tst_VqrTestSequenceElements::graphClassesShareOneBase()
{
    // The sequence store turns any graph element's tables into limit curves
    // through the shared base, whatever the element's id.
    for (quint8 id : { VqrIdGraphPowerTest, VqrIdGraphPowerTestP2P, VqrIdGraphCurrentTestP2P }) {
        auto *graph = dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(make(id));
        QVERIFY(graph);
        // The count is the byte at offset 14, and the second load lies two bytes into the array at
        // 55. 777 is 0x0309, stored as 09 03.
        graph->upperTable.pointCount = 2;
        graph->upperTable.loads[1] = 777;
        const QByteArray bytes = write(graph);
        QCOMPARE(int(quint8(bytes.at(14))), 2);
        QCOMPARE(bytes.mid(55 + 2, 2), QByteArray::fromHex("0903"));
    }
    // A continuous element must not pass for a graph element, since code picks out graph elements
    // with this very cast.
    QVERIFY(!dynamic_cast<Zk::VqrTestSequenceElementESAGraphTest *>(make(VqrIdContPowerTest)));
    QVERIFY(dynamic_cast<Zk::VqrTestSequenceElementESAContTest *>(make(VqrIdContCurrentTestP2P)));
    QVERIFY(dynamic_cast<Zk::VqrTestSequenceElementESAExtTest *>(make(VqrIdExtPowerTestP2P)));
}

void tst_VqrTestSequenceElements::hfTestCodeIndexIsCheckedWhereItIsUsed_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<int>("testCode");

    // The valid indices run from 1 to 21, and at both ends the test code is the index plus 7: 1
    // gives 8, and 0x15, or 21, gives 28. The values just outside, 0 and 22, give -1.
    QTest::newRow("first") << QByteArray::fromHex("0100") << 8;
    QTest::newRow("last") << QByteArray::fromHex("1500") << 28;
    QTest::newRow("zero") << QByteArray::fromHex("0000") << -1;
    QTest::newRow("one past the last") << QByteArray::fromHex("1600") << -1;
    QTest::newRow("largest word") << QByteArray::fromHex("FFFF") << -1;
}

void tst_VqrTestSequenceElements::hfTestCodeIndexIsCheckedWhereItIsUsed()
{
    QFETCH(QByteArray, index);
    QFETCH(int, testCode);

    // A stored index stays as read (it is written back unchanged); only its
    // use as a test code is checked.
    const QByteArray bytes = QByteArray::fromHex("0F E1 02 02 0A 6400") + index + QByteArray::fromHex("C800 C800 C800");
    const QList<Zk::VqrTestSequenceElement *> back = read(bytes);
    QCOMPARE(back.size(), 1);
    auto *hf = static_cast<Zk::VqrTestSequenceElementESAHfTest *>(back.first());
    QCOMPARE(hf->testCode(), testCode);
    QCOMPARE(write(hf), bytes);
}

void tst_VqrTestSequenceElements::graphPointCountBeyondTheTableIsKeptButClampedInUse()
{
    QByteArray bytes = newGraphBytes(0xE3);
    // These are the point counts of the upper and the lower table. 200 lies far over the 20 places
    // and 21 just over, which catches a limit that is off by one. Code that walks a table must go
    // by usedPointCount(), as pointCount holds whatever was read.
    bytes[14] = char(200);
    bytes[96] = char(21);
    const QList<Zk::VqrTestSequenceElement *> back = read(bytes);
    QCOMPARE(back.size(), 1);
    auto *graph = static_cast<Zk::VqrTestSequenceElementESAGraphTest *>(back.first());
    QCOMPARE(int(graph->upperTable.pointCount), 200);
    QCOMPARE(graph->upperTable.usedPointCount(), 20);
    QCOMPARE(graph->lowerTable.usedPointCount(), 20);
    QCOMPARE(write(graph), bytes);

    auto *edited = static_cast<Zk::VqrTestSequenceElementESAGraphTest *>(make(VqrIdGraphCurrentTestP2P));
    QCOMPARE(edited->upperTable.usedPointCount(), 11);
    // The clamp works at the upper end alone: a count of 0 stays 0 and means an empty table.
    edited->upperTable.pointCount = 0;
    QCOMPARE(edited->upperTable.usedPointCount(), 0);
}

void tst_VqrTestSequenceElements::fixedElementAlwaysWritesItsOwnLength()
{
    Zk::VqrTestSequenceElement *rem = make(VqrIdRemTest);
    // A wrong length is planted here. The writer must put out 07 instead of 03 and correct the
    // field, even with the same element twice in the list.
    rem->length = 3;
    QCOMPARE(write({ rem, rem }), QByteArray::fromHex("07 E0 AB 9001 6400 07 E0 AB 9001 6400"));
    QCOMPARE(int(rem->length), 7);
}

void tst_VqrTestSequenceElements::listReadsElementsOneAfterAnother()
{
    // Starts at -1 so that a value that was not set cannot pass for 0 bytes left.
    int left = -1;
    QDataStream::Status status;
    // The entry 02 E2 has no payload, as its length covers just itself and the id, so the element
    // keeps its defaults. It is written again at its full 17 bytes, which is why the 9 bytes read
    // here become 24 below.
    const QList<Zk::VqrTestSequenceElement *> back
        = read(QByteArray::fromHex("02 E2 07 E0 AB 9001 6400"), &status, &left);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(left, 0);
    QCOMPARE(back.size(), 2);
    QCOMPARE(int(back.at(0)->id), 226);
    QCOMPARE(write(back.at(0)), write(make(226)));
    QCOMPARE(int(back.at(1)->id), 224);
    QVERIFY(dynamic_cast<Zk::VqrTestSequenceElementESARemTest *>(back.at(1)));

    // The writer adds nothing: no count, no terminator.
    QCOMPARE(write(QList<Zk::VqrTestSequenceElement *>()), QByteArray());
    QCOMPARE(write(back), QByteArray::fromHex("11 E2 00 7800 5000 28 00 6400 C800 0A 1E 6400 07 E0 AB 9001 6400"));
}

void tst_VqrTestSequenceElements::lengthByteCutsThePayload_data()
{
    // A length of 5 leaves three payload bytes, AB and the word for 400, so the lower limit
    // becomes 0 and not its default of 100. A length of 9 leaves seven, two more than the element
    // uses.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("upperLimit");
    QTest::addColumn<int>("lowerLimit");
    QTest::addColumn<bool>("reported");

    // Too short: what the payload lacks reads as 0 and the caller is told.
    QTest::newRow("length 5") << QByteArray::fromHex("05 E0 AB 9001 02 FD") << 400 << 0 << true;
    // Too long: the bytes after the element's fields are skipped.
    QTest::newRow("length 9") << QByteArray::fromHex("09 E0 AB 9001 6400 EE EE 02 FD") << 400 << 100 << false;
}

void tst_VqrTestSequenceElements::lengthByteCutsThePayload()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, upperLimit);
    QFETCH(int, lowerLimit);
    QFETCH(bool, reported);

    // Each is followed by a user test framed with length 2 (its defaults),
    // which must be found right after the length byte's count.
    QDataStream::Status status;
    const QList<Zk::VqrTestSequenceElement *> back = read(bytes, &status);
    QCOMPARE(back.size(), 2);
    auto *rem = static_cast<Zk::VqrTestSequenceElementESARemTest *>(back.at(0));
    QCOMPARE(int(rem->upperLimit), upperLimit);
    QCOMPARE(int(rem->lowerLimit), lowerLimit);
    QCOMPARE(int(back.at(1)->id), int(VqrIdUserTest));
    QCOMPARE(status, reported ? QDataStream::ReadCorruptData : QDataStream::Ok);
    // The element goes out with its own 7 bytes whatever length was read, so the skipped bytes are
    // not kept.
    QCOMPARE(write(rem).size(), 7);
}

void tst_VqrTestSequenceElements::unknownIdsAreSkippedByTheirLength()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString::fromLatin1(UnknownIdPattern).arg(254)));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString::fromLatin1(UnknownIdPattern).arg(255)));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QString::fromLatin1(UnknownIdPattern).arg(97)));
    // 0xFF does not end a sequence list: reading goes on after it.
    QDataStream::Status status;
    // The entries are 254 with two bytes of payload, a REM element, 255 with none, 97 with three
    // and 145 with one. An unknown entry is passed over by its length byte and makes no element,
    // and the status stays Ok.
    const QList<Zk::VqrTestSequenceElement *> back
        = read(QByteArray::fromHex("04 FE 00 00 07 E0 AB 9001 6400 02 FF 05 61 01 02 03 03 91 01"), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(back.size(), 2);
    QCOMPARE(int(back.at(0)->id), 224);
    QCOMPARE(int(back.at(1)->id), 145);
}

void tst_VqrTestSequenceElements::bareHeaderKeepsTheDefaults()
{
    // With a length of 2 the settings stay as the factory made them, unlike those missing from a
    // payload that is partly there, which become 0. The graph element must write all 177 bytes
    // again, tables included.
    const QList<Zk::VqrTestSequenceElement *> back = read(QByteArray::fromHex("02 E1 02 E3"));
    QCOMPARE(back.size(), 2);
    QCOMPARE(write(back.at(0)), write(make(225)));
    QCOMPARE(write(back.at(1)), newGraphBytes(0xE3));
}

void tst_VqrTestSequenceElements::listCutInsideAnElementIsReported()
{
    // A sequence file cut inside its second element: the first is whole, the
    // second keeps the bytes present (the rest 0), and the caller is told.
    QDataStream::Status status;
    // The second entry announces 7 bytes and has 5: its header, 11, and 22 01 for 0x0122.
    // ReadPastEnd tells such a cut from a length byte that is too small, which gives
    // ReadCorruptData.
    const QList<Zk::VqrTestSequenceElement *> back
        = read(QByteArray::fromHex("07 E0 AB 9001 6400 07 E0 11 2201"), &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    QCOMPARE(back.size(), 2);
    auto *cut = static_cast<Zk::VqrTestSequenceElementESARemTest *>(back.at(1));
    QCOMPARE(int(cut->leadingByte), 0x11);
    QCOMPARE(int(cut->upperLimit), 0x0122);
    QCOMPARE(int(cut->lowerLimit), 0);

    // Cut inside an entry's two header bytes: nothing more is made.
    QCOMPARE(read(QByteArray::fromHex("07"), &status).size(), 0);
    // read() opens a new stream on each call, so this status belongs to the single byte and is not
    // left over from above.
    QCOMPARE(status, QDataStream::ReadPastEnd);
}

void tst_VqrTestSequenceElements::readingAppendsWithoutClearing()
{
    QList<Zk::VqrTestSequenceElement *> elements { make(VqrIdUserTest) };
    QDataStream in(QByteArray::fromHex("07 E0 AB 9001 6400"));
    in.setByteOrder(QDataStream::LittleEndian);
    in >> elements;
    QCOMPARE(elements.size(), 2);
    // The first element is already in m_owned through make(), so just the one appended by the
    // stream is added. Adding the whole list would delete the first one twice.
    m_owned.append(elements.at(1));
    QCOMPARE(int(elements.at(0)->id), 253);
    QCOMPARE(int(elements.at(1)->id), 224);
}

// The tests need no window system, so this main makes a QCoreApplication and they also run where
// there is no display.
QTEST_GUILESS_MAIN(tst_VqrTestSequenceElements)
#include "tst_vqrtestsequenceelements.moc"
