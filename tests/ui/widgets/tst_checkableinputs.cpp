/*
 * Drives check boxes and radio buttons with the two things an encoder can do: a push, which
 * arrives as the Escape key, and a turn, which arrives as a wheel event. The three widgets sit on
 * a recording form that is their parent, so keys they pass on are counted there. The order in
 * which init creates them is the order in which the wheel tests expect the focus to move.
 */
#include "CheckBox.h"
#include "KeyRecorder.h"
#include "RadioButton.h"
#include "WheelInput.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Check boxes and radio buttons on a form worked by the encoder alone.
class tst_CheckableInputs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pushTogglesCheckBoxAndReachesScreen();
    void pushSelectsRadioButtonOnlyWhenNotSelected();
    void wheelMovesFocusAlongTheForm_data();
    void wheelMovesFocusAlongTheForm();
    void partnerButtonUnchecksItselfWhenOtherIsClicked();
    void indicatorIsRedWhileFocusedAndFilledWhenChecked_data();
    void indicatorIsRedWhileFocusedAndFilledWhenChecked();

private:
    // Owns the three buttons and the layout, so deleting it in cleanup frees them all.
    KeyRecorder *m_screen = nullptr;
    CheckBox *m_first = nullptr;
    RadioButton *m_second = nullptr;
    CheckBox *m_third = nullptr;
};

void tst_CheckableInputs::init()
{
    m_screen = new KeyRecorder;
    auto *layout = new QVBoxLayout(m_screen);
    m_first = new CheckBox(m_screen);
    m_second = new RadioButton(m_screen);
    // Qt's radio buttons are auto-exclusive by default, and Qt then refuses to uncheck the
    // selected one. Switched off, a second push that leaves the button checked is the doing of
    // RadioButton itself.
    m_second->setAutoExclusive(false);
    m_third = new CheckBox(m_screen);
    for (QWidget *w :
         { static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_second), static_cast<QWidget *>(m_third) }) {
        // The pixel test reads the image at (6, 6) and from column 16 on, so the widgets need at
        // least this size even without text.
        w->setMinimumSize(20, 20);
        layout->addWidget(w);
    }
    QVERIFY(m_screen->showActive());
}

void tst_CheckableInputs::cleanup()
{
    delete m_screen;
    m_screen = nullptr;
}

void tst_CheckableInputs::pushTogglesCheckBoxAndReachesScreen()
{
    m_first->setFocus();
    QSignalSpy clicked(m_first, &QAbstractButton::clicked);

    QTest::keyClick(m_first, Qt::Key_Escape);
    QVERIFY(m_first->isChecked());
    QTest::keyClick(m_first, Qt::Key_Escape);
    QVERIFY(!m_first->isChecked());

    QCOMPARE(clicked.count(), 2);
    // The button acts on the push and still lets it travel on: the form sees both keys although
    // each one also toggled the box.
    QCOMPARE(m_screen->count(Qt::Key_Escape), 2);
    QVERIFY(m_first->hasFocus());
}

void tst_CheckableInputs::pushSelectsRadioButtonOnlyWhenNotSelected()
{
    m_second->setFocus();
    QSignalSpy clicked(m_second, &QAbstractButton::clicked);

    QTest::keyClick(m_second, Qt::Key_Escape);
    QVERIFY(m_second->isChecked());
    QTest::keyClick(m_second, Qt::Key_Escape);
    QVERIFY(m_second->isChecked());

    // The second push changes nothing and gives no clicked signal, yet the form still receives the
    // key, as the next check shows.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(m_screen->count(Qt::Key_Escape), 2);
}

void tst_CheckableInputs::wheelMovesFocusAlongTheForm_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");

    QTest::newRow("check box forward") << 0 << 120 << 1;
    QTest::newRow("radio button forward") << 1 << 120 << 2;
    QTest::newRow("radio button backward") << 1 << -120 << 0;
    // Only a delta above 0 counts as forward, so 0 takes the backward way, from widget 2 to widget
    // 1.
    QTest::newRow("check box, delta 0 is backward") << 2 << 0 << 1;
    // A delta of 360 is three detents of 120 in one event; the focus moves once per event, from 0
    // to 1, not once per detent.
    QTest::newRow("several detents still one widget") << 0 << 360 << 1;
}

void tst_CheckableInputs::wheelMovesFocusAlongTheForm()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, expected);
    const QList<QWidget *> form { m_first, m_second, m_third };

    form.at(start)->setFocus();
    QVERIFY(sendWheel(form.at(start), delta));

    QCOMPARE(QApplication::focusWidget(), form.at(expected));
    // Moving the focus must not select anything on the way; only a push or a click does that.
    QVERIFY(!m_first->isChecked());
    QVERIFY(!m_second->isChecked());
    QVERIFY(!m_third->isChecked());
}

void tst_CheckableInputs::partnerButtonUnchecksItselfWhenOtherIsClicked()
{
    // Separate parents: no auto-exclusive group helps here.
    QWidget left;
    QWidget right;
    // The parents are declared before the buttons, so the buttons are destroyed first; in the
    // other order a parent would delete an object that lives on the stack.
    RadioButton a(&left);
    RadioButton b(&right);
    // Each button's click calls the slot of the other one, which then unchecks itself. Both
    // connections are needed for the pair to work in both directions.
    connect(&a, &QAbstractButton::clicked, &b, &RadioButton::reactToToggle);
    connect(&b, &QAbstractButton::clicked, &a, &RadioButton::reactToToggle);
    // setChecked does not emit clicked, so the starting state is set without the partner reacting.
    b.setChecked(true);

    a.click();
    QVERIFY(a.isChecked());
    QVERIFY(!b.isChecked());

    b.click();
    QVERIFY(b.isChecked());
    QVERIFY(!a.isChecked());
}

void tst_CheckableInputs::indicatorIsRedWhileFocusedAndFilledWhenChecked_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("centre");

    QTest::newRow("check box focused checked") << false << true << true << QColor(Qt::red);
    QTest::newRow("check box unfocused checked") << false << false << true << QColor(Qt::black);
    // An invalid colour stands for no mark: the pixel at the centre may then be anything except
    // red or black.
    QTest::newRow("check box focused unchecked") << false << true << false << QColor();
    QTest::newRow("radio button focused checked") << true << true << true << QColor(Qt::red);
    QTest::newRow("radio button unfocused checked") << true << false << true << QColor(Qt::black);
}

void tst_CheckableInputs::indicatorIsRedWhileFocusedAndFilledWhenChecked()
{
    QFETCH(bool, radio);
    QFETCH(bool, focused);
    QFETCH(bool, checked);
    QFETCH(QColor, centre);

    QAbstractButton *button = radio ? static_cast<QAbstractButton *>(m_second) : m_first;
    button->setText(QStringLiteral("never drawn"));
    button->setChecked(checked);
    if (focused)
        button->setFocus();
    else
        m_third->setFocus();
    // Makes sure the focus really went where the row wants it, since the colour of the mark
    // depends on it.
    QCOMPARE(button->hasFocus(), focused);

    const QImage image = button->grab().toImage();
    // The centre of the 11 x 11 indicator lies inside the inner mark.
    const QColor pixel = image.pixelColor(6, 6);
    if (centre.isValid())
        QCOMPARE(pixel.rgb(), centre.rgb());
    else
        QVERIFY(pixel != QColor(Qt::red) && pixel != QColor(Qt::black));
    // The text is never drawn: nothing right of the indicator.
    for (int x = 16; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(image.pixelColor(x, y), image.pixelColor(16, 0));
}

QTEST_MAIN(tst_CheckableInputs)
#include "tst_checkableinputs.moc"
