/*
 * Works an integer and a decimal spin box through wheel events and key presses, then a whole form
 * of mixed fields. Each test gets a window with both boxes between two line edits, so a focus move
 * shows up as the neighbouring field. A test picks its box by a flag, so the same steps run for
 * both types, and enters edit mode by a push before it turns the wheel for values. The time
 * between wheel events comes from a function the test hands in, which makes the accelerated step
 * counts exact. The window records the keys that reach it, to show which presses are passed on.
 */
#include "CheckBox.h"
#include "DateEdit.h"
#include "DoubleSpinBox.h"
#include "KeyRecorder.h"
#include "RadioButton.h"
#include "SpinBox.h"
#include "WheelInput.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

using Intervals = QList<float>;

// Spin boxes worked by the encoder: accelerated steps in edit mode timed by an
// injected interval source (never by sleeping), the snap onto the step grid,
// the mode toggled by the push, the focus frame, and a form worked by the
// wheel and the push alone.
class tst_SpinBoxes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editModeStepsWithAcceleration_data();
    void editModeStepsWithAcceleration();
    void pushSnapsOntoStepAndMovesOn_data();
    void pushSnapsOntoStepAndMovesOn();
    void leavingTheFocusSnapsOnlyTheIntegerSpinBox();
    void stepOfZeroIsRefused();
    void navigateModeWheelMovesFocusAndKeepsValue_data();
    void navigateModeWheelMovesFocusAndKeepsValue();
    void lockedSpinBoxTakesNoPushAsToggle();
    void focusFrameIsRedWhileNavigatingBlueWhileEditing_data();
    void focusFrameIsRedWhileNavigatingBlueWhileEditing();
    void unknownModeOfDoubleSpinBoxIsReportedAndIgnored();
    void formIsWorkedByWheelAndPushAlone();

private:
    // Both branches of the conditional need a common pointer type, hence the cast on one side.
    QAbstractSpinBox *box(bool isDouble) const { return isDouble ? static_cast<QAbstractSpinBox *>(m_double) : m_int; }
    void setEditMode(bool isDouble);

    // Owns the four fields below, whose pointers are valid from init() to cleanup().
    KeyRecorder *m_screen = nullptr;
    QLineEdit *m_before = nullptr;
    SpinBox *m_int = nullptr;
    DoubleSpinBox *m_double = nullptr;
    QLineEdit *m_after = nullptr;
};

void tst_SpinBoxes::init()
{
    m_screen = new KeyRecorder;
    auto *layout = new QVBoxLayout(m_screen);
    m_before = new QLineEdit(m_screen);
    m_int = new SpinBox(m_screen);
    // Must hold the largest result of the acceleration rows, ms_maximumSteps * 10. A narrower
    // range would clamp the value and hide the real step count.
    m_int->setRange(-1000000000, 1000000000);
    m_double = new DoubleSpinBox(m_screen);
    m_double->setRange(-1e9, 1e9);
    // Two decimals are enough for 0.25 to be stored without rounding.
    m_double->setDecimals(2);
    m_after = new QLineEdit(m_screen);
    // The layout order matches the order of creation, which gives the tab order, so the wheel
    // moves down the form as it is seen.
    for (QWidget *w : { static_cast<QWidget *>(m_before), static_cast<QWidget *>(m_int),
                        static_cast<QWidget *>(m_double), static_cast<QWidget *>(m_after) })
        layout->addWidget(w);
    QVERIFY(m_screen->showActive());
}

void tst_SpinBoxes::cleanup()
{
    delete m_screen;
    m_screen = nullptr;
}

// Puts the chosen box into edit mode the way an operator does, with the focus and one push. Being
// writable is the sign that the mode has changed. The recorded keys are then cleared, so later
// counts leave this push out.
void tst_SpinBoxes::setEditMode(bool isDouble)
{
    box(isDouble)->setFocus();
    QTest::keyClick(box(isDouble), Qt::Key_Escape);
    QVERIFY(!box(isDouble)->isReadOnly());
    m_screen->keys.clear();
}

// The boxes start at 0 with a single step of 1, so the expected value equals the number of steps.
// The cap in the last row matters because 1000 detents in 1 ms would give 100000^1.7, about 316
// million steps, and ten times that exceeds an int.
void tst_SpinBoxes::editModeStepsWithAcceleration_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<Intervals>("intervals");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("expected");

    // One detent per event at a given speed: the table of step counts.
    const QList<QPair<float, QPair<int, int>>> speeds { { 10, { 1, 1 } },   { 15, { 1, 1 } },   { 20, { 3, 2 } },
                                                        { 25, { 4, 3 } },   { 30, { 6, 5 } },   { 40, { 10, 8 } },
                                                        { 50, { 15, 11 } }, { 100, { 50, 31 } } };
    // The first count belongs to the integer box, the second to the decimal one. They follow
    // (speed / 10) to the power 1.7 and 1.5, cut to a whole number: at 20 detents/s 2^1.7 = 3.25
    // gives 3 and 2^1.5 = 2.83 gives 2.
    for (const auto &row : speeds) {
        // The boxes are given the time between events in seconds, so 20 detents/s becomes 0.05.
        const float interval = 1.0f / row.first;
        QTest::addRow("integer, %g detents/s", double(row.first))
            << false << Intervals { interval } << 120 << false << row.second.first;
        QTest::addRow("decimal, %g detents/s", double(row.first))
            << true << Intervals { interval } << 120 << false << row.second.second;
    }
    // Three detents in a second are slow and count one step each. In the next row two detents in
    // 0.15 s make 13.3 detents/s, and 1.33^1.7 = 1.63 is cut to a single step.
    QTest::newRow("slow, three detents in one event") << false << Intervals { 1.0f } << 360 << false << 3;
    QTest::newRow("two detents 0.15 s apart step once") << false << Intervals { 0.15f } << 240 << false << 1;
    QTest::newRow("backward at 20 detents/s") << false << Intervals { 0.05f } << -120 << false << -3;
    QTest::newRow("backward, decimal, 20 detents/s") << true << Intervals { 0.05f } << -120 << false << -2;
    QTest::newRow("less than a detent") << false << Intervals { 1.0f } << 60 << false << 0;
    QTest::newRow("control multiplies by ten") << false << Intervals { 1.0f } << 120 << true << 10;
    // Each event is timed by its own interval, so a fast turn leaves nothing behind: 1 + 3 + 3 + 1
    // = 8.
    QTest::newRow("fast, then slow again") << false << Intervals { 1.0f, 0.05f, 0.05f, 1.0f } << 120 << false << 8;
    // Events closer than a millisecond are still timed as they are:
    // 5000 detents/s gives (500)^1.7 = 38747.97 and (500)^1.5 = 11180.34.
    QTest::newRow("0.2 ms apart, integer") << false << Intervals { 0.0002f } << 120 << false << 38747;
    QTest::newRow("0.2 ms apart, decimal") << true << Intervals { 0.0002f } << 120 << false << 11180;
    // The clock can give no time between two events; the step count stays finite.
    QTest::newRow("interval 0 is taken as 1 ms") << false << Intervals { 0.0f } << 120 << false << 2511;
    // Taken as 1 ms, the speed is 1000 detents/s, and 100^1.7 = 2511.9 is cut to 2511.
    QTest::newRow("negative interval is taken as 1 ms") << false << Intervals { -0.5f } << 120 << false << 2511;
    // (1000 / 10) to the power 1.5 is 999.99994 in single precision.
    QTest::newRow("decimal, interval 0") << true << Intervals { 0.0f } << 120 << false << 999;
    QTest::newRow("interval that is no number") << false << Intervals { std::nanf("") } << 120 << false << 2511;
    // One event's steps are capped so that the factor of ten cannot overflow.
    QTest::newRow("interval 0 with a burst is capped")
        << false << Intervals { 0.0f } << 120 * 1000 << true << WheelAcceleration::ms_maximumSteps * 10;
}

void tst_SpinBoxes::editModeStepsWithAcceleration()
{
    QFETCH(bool, isDouble);
    QFETCH(Intervals, intervals);
    QFETCH(int, delta);
    QFETCH(bool, control);
    QFETCH(int, expected);
    int calls = 0;
    // Hands out one interval per call and repeats the last one if asked more often. A surplus call
    // therefore stays inside the list and is caught by the check on calls. The counter is captured
    // by reference, the list by value.
    auto source = [&calls, intervals] { return intervals.at(qMin(calls++, intervals.size() - 1)); };
    if (isDouble)
        m_double->setIntervalSource(source);
    else
        m_int->setIntervalSource(source);
    setEditMode(isDouble);

    for (int i = 0; i < intervals.size(); ++i)
        QVERIFY(sendWheel(box(isDouble), delta, control ? Qt::ControlModifier : Qt::NoModifier));

    const double value = isDouble ? m_double->value() : double(m_int->value());
    QCOMPARE(value, double(expected));
    // One reading per wheel event, and none for the push that entered edit mode.
    QCOMPARE(calls, intervals.size());
    QVERIFY(box(isDouble)->hasFocus());
    // The wheel events must not reach the window as key presses.
    QVERIFY(m_screen->keys.isEmpty());
}

void tst_SpinBoxes::pushSnapsOntoStepAndMovesOn_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("expected");

    const int push = Qt::Key_Escape;
    // The value is cut towards zero to a multiple of the step: 7 / 5 = 1.4 gives 1 * 5 = 5, and -7
    // gives -5 and not -10.
    QTest::newRow("step 5, 7 becomes 5") << false << 5.0 << 7.0 << push << 5.0;
    QTest::newRow("step 5, -7 becomes -5") << false << 5.0 << -7.0 << push << -5.0;
    QTest::newRow("step 5, 10 stays") << false << 5.0 << 10.0 << push << 10.0;
    QTest::newRow("Return snaps and toggles too") << false << 5.0 << 13.0 << int(Qt::Key_Return) << 10.0;
    QTest::newRow("Enter snaps and toggles too") << false << 5.0 << 13.0 << int(Qt::Key_Enter) << 10.0;
    QTest::newRow("decimal step 2, 5 becomes 4") << true << 2.0 << 5.0 << push << 4.0;
    QTest::newRow("decimal step 2, -5 becomes -4") << true << 2.0 << -5.0 << push << -4.0;
    QTest::newRow("decimal step 1, 2.5 becomes 2") << true << 1.0 << 2.5 << push << 2.0;
    // With a step below 1 the value stays as it is, although 0.25 is no multiple of 0.1.
    QTest::newRow("decimal step 0.1, no snap") << true << 0.1 << 0.25 << push << 0.25;
}

void tst_SpinBoxes::pushSnapsOntoStepAndMovesOn()
{
    QFETCH(bool, isDouble);
    QFETCH(double, step);
    QFETCH(double, value);
    QFETCH(int, key);
    QFETCH(double, expected);
    if (isDouble) {
        m_double->setSingleStep(step);
    } else {
        m_int->setSingleStep(int(step));
    }
    // Edit mode is entered before the value is set, so the key sent below is the one that leaves
    // the mode and snaps.
    setEditMode(isDouble);
    // The operator's value, as the wheel or a form left it.
    if (isDouble)
        m_double->setValue(value);
    else
        m_int->setValue(int(value));

    QTest::keyClick(box(isDouble), Qt::Key(key));

    QCOMPARE(isDouble ? m_double->value() : double(m_int->value()), expected);
    QVERIFY(box(isDouble)->isReadOnly());
    // The focus moves one field on: from the integer box to the decimal one, and from there to the
    // last line edit.
    QCOMPARE(QApplication::focusWidget(), isDouble ? static_cast<QWidget *>(m_after) : m_double);
    // The push also reaches the screen.
    QCOMPARE(m_screen->count(Qt::Key_Escape), key == Qt::Key_Escape ? 1 : 0);
}

// Losing the focus is enough to snap the integer box, from 7 to 5. The decimal box keeps 5.0,
// though a push would make it 4.0 with this step of 2.
void tst_SpinBoxes::leavingTheFocusSnapsOnlyTheIntegerSpinBox()
{
    m_int->setSingleStep(5);
    m_int->setValue(7);
    m_double->setSingleStep(2.0);
    m_double->setValue(5.0);
    // The style sheet set at construction is still there before the first focus, and is gone once
    // the focus has passed through.
    QCOMPARE(m_int->styleSheet(), QStringLiteral("QSpinBox { border-width: 2px; }"));
    QCOMPARE(m_double->styleSheet(), QStringLiteral("QDoubleSpinBox { border-width: 2px; }"));

    // Passed over with the wheel in navigate mode.
    m_int->setFocus();
    QVERIFY(sendWheel(m_int, 120));
    QVERIFY(m_double->hasFocus());
    QVERIFY(sendWheel(m_double, 120));
    QVERIFY(m_after->hasFocus());

    QCOMPARE(m_int->value(), 5);
    QCOMPARE(m_double->value(), 5.0);
    QCOMPARE(m_int->styleSheet(), QString());
    QCOMPARE(m_double->styleSheet(), QString());
}

void tst_SpinBoxes::stepOfZeroIsRefused()
{
    m_int->setSingleStep(5);
    m_double->setSingleStep(0.5);
    // The warning names the step that is kept, so both steps are set to known values first.
    // ignoreMessage() has to precede the call and fails the test if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, "SpinBox: a single step of 0 is refused, keeping 5");
    m_int->setSingleStep(0);
    QTest::ignoreMessage(QtWarningMsg, "DoubleSpinBox: a single step of 0 is refused, keeping 0.5");
    m_double->setSingleStep(0.0);
    QCOMPARE(m_int->singleStep(), 5);
    QCOMPARE(m_double->singleStep(), 0.5);

    // A step of 0 set past the refusal (through the property) must not
    // divide by zero when the value is snapped.
    QVERIFY(m_int->setProperty("singleStep", 0));
    // The property is written by Qt's own setter, so the 0 really is stored and the snap has to
    // cope with it.
    QCOMPARE(m_int->singleStep(), 0);
    m_int->setValue(7);
    setEditMode(false);
    // This push leaves edit mode and so starts the snap: 7 must stay and the focus must still move
    // on.
    QTest::keyClick(m_int, Qt::Key_Escape);
    QCOMPARE(m_int->value(), 7);
    QVERIFY(m_double->hasFocus());
}

void tst_SpinBoxes::navigateModeWheelMovesFocusAndKeepsValue_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");

    // The expected number is a position in the form: 0 and 3 are the line edits, 1 the integer box
    // and 2 the decimal one. A delta of 360 still moves by a single field.
    QTest::newRow("integer forward") << false << 120 << 2;
    QTest::newRow("integer backward") << false << -120 << 0;
    QTest::newRow("integer, delta 0 is backward") << false << 0 << 0;
    QTest::newRow("decimal forward") << true << 360 << 3;
    QTest::newRow("decimal backward") << true << -120 << 1;
}

void tst_SpinBoxes::navigateModeWheelMovesFocusAndKeepsValue()
{
    QFETCH(bool, isDouble);
    QFETCH(int, delta);
    QFETCH(int, expected);
    const QList<QWidget *> form { m_before, m_int, m_double, m_after };
    // Values other than 0 make an unwanted step in either box visible.
    m_int->setValue(3);
    m_double->setValue(3.0);
    box(isDouble)->setFocus();

    QVERIFY(sendWheel(box(isDouble), delta));

    QCOMPARE(QApplication::focusWidget(), form.at(expected));
    QCOMPARE(m_int->value(), 3);
    QCOMPARE(m_double->value(), 3.0);
}

void tst_SpinBoxes::lockedSpinBoxTakesNoPushAsToggle()
{
    m_int->setWheelMode(WheelTabable::NavigateMode, true);
    m_int->setFocus();

    QTest::keyClick(m_int, Qt::Key_Escape);

    // Still read-only means still in navigate mode. The push is passed on to the window all the
    // same.
    QVERIFY(m_int->isReadOnly());
    QVERIFY(m_int->hasFocus());
    QCOMPARE(m_screen->count(Qt::Key_Escape), 1);
}

void tst_SpinBoxes::focusFrameIsRedWhileNavigatingBlueWhileEditing_data()
{
    QTest::addColumn<bool>("isDouble");
    QTest::newRow("integer") << false;
    QTest::newRow("decimal") << true;
}

void tst_SpinBoxes::focusFrameIsRedWhileNavigatingBlueWhileEditing()
{
    QFETCH(bool, isDouble);
    QAbstractSpinBox *spin = box(isDouble);
    // Column 0 at half height lies on the left side of the frame, away from the corners.
    const QPoint edge(0, spin->height() / 2);

    spin->setFocus();
    QCOMPARE(spin->grab().toImage().pixelColor(edge), QColor(Qt::red));
    QTest::keyClick(spin, Qt::Key_Escape);
    QCOMPARE(spin->grab().toImage().pixelColor(edge), QColor(Qt::blue));
    m_before->setFocus();
    // The colour without focus depends on the style in use, so it is only required to differ from
    // both frame colours.
    const QColor unfocused = spin->grab().toImage().pixelColor(edge);
    QVERIFY(unfocused != QColor(Qt::red) && unfocused != QColor(Qt::blue));
}

void tst_SpinBoxes::unknownModeOfDoubleSpinBoxIsReportedAndIgnored()
{
    m_double->setValue(2.0);
    m_double->setFocus();
    QTest::ignoreMessage(QtDebugMsg, "DoubleSpinBox::setWheelMode (default)");
    // A value cast from 2 takes the default branch in setting the mode, in the wheel event and in
    // painting. Each branch reports itself once, so each message is announced just before the call
    // that causes it.
    m_double->setWheelMode(WheelTabable::WheelMode(2), false);
    QTest::ignoreMessage(QtDebugMsg, "DoubleSpinBox::wheelEvent (default)");
    sendWheel(m_double, 120);
    QTest::ignoreMessage(QtDebugMsg, "DoubleSpinBox::paintEvent (default)");
    m_double->grab();

    QCOMPARE(m_double->value(), 2.0);
    QVERIFY(m_double->hasFocus());
}

void tst_SpinBoxes::formIsWorkedByWheelAndPushAlone()
{
    // A settings form: load, duty cycle, enable box, two exclusive modes, date.
    KeyRecorder form;
    auto *layout = new QVBoxLayout(&form);
    auto *load = new SpinBox(&form);
    load->setRange(0, 5000);
    load->setSingleStep(5);
    // A constant second between events keeps the acceleration out, so one detent is one step.
    load->setIntervalSource([] { return 1.0f; });
    auto *duty = new DoubleSpinBox(&form);
    duty->setRange(0.0, 100.0);
    duty->setIntervalSource([] { return 1.0f; });
    auto *enable = new CheckBox(&form);
    auto *cut = new RadioButton(&form);
    auto *coag = new RadioButton(&form);
    // Radio buttons with the same parent exclude each other by default. Switched off here, the
    // exclusion rests on the two connections below.
    cut->setAutoExclusive(false);
    coag->setAutoExclusive(false);
    connect(cut, &QAbstractButton::clicked, coag, &RadioButton::reactToToggle);
    connect(coag, &QAbstractButton::clicked, cut, &RadioButton::reactToToggle);
    // setChecked() does not emit clicked(), so this starting state does not trigger the connected
    // slot.
    cut->setChecked(true);
    auto *date = new DateEdit(&form);
    date->setDate(QDate(2024, 2, 28));
    const QList<QWidget *> order { load, duty, enable, cut, coag, date };
    for (QWidget *w : order)
        layout->addWidget(w);
    QVERIFY(form.showActive());
    load->setFocus();

    // Navigate to the date field and back; the date field keeps the wheel
    // for its value, so the way back starts before it.
    for (int i = 1; i < order.size(); ++i) {
        QVERIFY(turnEncoder(120));
        QCOMPARE(QApplication::focusWidget(), order.at(i));
    }
    coag->setFocus();
    // Starts at index 3, the field before coag at index 4, and runs down to the load at 0.
    for (int i = order.size() - 3; i >= 0; --i) {
        QVERIFY(turnEncoder(-120));
        QCOMPARE(QApplication::focusWidget(), order.at(i));
    }

    // Edit the load: push, two detents, push moves on to the duty cycle.
    QTest::keyClick(load, Qt::Key_Escape);
    QVERIFY(turnEncoder(120));
    QVERIFY(turnEncoder(120));
    QVERIFY(load->hasFocus());
    QTest::keyClick(load, Qt::Key_Escape);
    // Two detents of 5 give 10, which is already a multiple of the step, so the closing push
    // leaves it alone.
    QCOMPARE(load->value(), 10);
    QVERIFY(duty->hasFocus());

    // Edit the duty cycle down past its minimum.
    QTest::keyClick(duty, Qt::Key_Escape);
    // Three steps down from 0 are stopped by the minimum of the range.
    QVERIFY(turnEncoder(-360));
    QTest::keyClick(duty, Qt::Key_Escape);
    QCOMPARE(duty->value(), 0.0);
    QVERIFY(enable->hasFocus());

    // Tick the box, pick the other mode, step the day past the leap day.
    QTest::keyClick(enable, Qt::Key_Escape);
    QVERIFY(enable->isChecked());
    // The push ticked the box and left the focus there, so two turns lead over cut to coag.
    QVERIFY(turnEncoder(120));
    QVERIFY(turnEncoder(120));
    QTest::keyClick(coag, Qt::Key_Escape);
    QVERIFY(coag->isChecked());
    QVERIFY(!cut->isChecked());
    QVERIFY(turnEncoder(120));
    QVERIFY(date->hasFocus());
    QVERIFY(turnEncoder(120));
    QVERIFY(turnEncoder(120));
    QCOMPARE(date->date(), QDate(2024, 2, 29));

    // Every push reached the screen except the date field's.
    QCOMPARE(form.count(Qt::Key_Escape), 6);
    // The six recorded pushes are two for the load, two for the duty cycle and one each for the
    // check box and coag. The date field keeps its own push, so the count stays at 6.
    QTest::keyClick(date, Qt::Key_Escape);
    QCOMPARE(form.count(Qt::Key_Escape), 6);
}

QTEST_MAIN(tst_SpinBoxes)
#include "tst_spinboxes.moc"
