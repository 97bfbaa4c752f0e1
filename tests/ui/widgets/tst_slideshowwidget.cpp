/*
 * Checks a row of pictures through what can be seen from outside: the index signal, where the
 * focus goes, and the pixels of a grab. Each test starts with a fresh window holding the widget
 * between two line edits, with three images, index 0 and the focus on the widget. The animation
 * duration starts at 0, so a slide is over when the call returns; tests that need a slide in
 * motion set a longer one and fetch the widget's child animation. The window records the key
 * presses that reach it and owns the other widgets, so deleting it clears everything.
 */
#include "KeyRecorder.h"
#include "SlideShowWidget.h"
#include "WheelInput.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtTest>

namespace {

QPixmap filled(int width, int height, const QColor &colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// The colour names the index (red 0, green 1, blue 2) and the unequal widths make a wrong offset
// visible. Together they are 240 px wide, so a 200 px widget cuts off the last one.
QList<QPixmap> threeImages()
{
    return { filled(100, 50, Qt::red), filled(60, 50, Qt::green), filled(80, 50, Qt::blue) };
}

} // namespace

// A row of pictures browsed with the encoder: the index wraps at both ends,
// one slide per wheel event, and the push toggles the wheel mode.
class tst_SlideShowWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slideEndsOnNeighbouringImage_data();
    void slideEndsOnNeighbouringImage();
    void callDuringRunningSlideChangesIndexOnce();
    void editModeWheelSlidesOneImagePerEvent_data();
    void editModeWheelSlidesOneImagePerEvent();
    void navigateModeWheelMovesFocus();
    void pushTogglesModeAndReachesScreen();
    void lockedPushLeavesModeAndReachesScreen();
    void focusFrameIsRedWhileNavigatingBlueWhileEditing();
    void imagesOfDifferentWidthsTileDuringSlide();
    void sizeHintIsLargestWidthAndHeight();
    void withoutShowableImageNothingIsReadOrStarted_data();
    void withoutShowableImageNothingIsReadOrStarted();
    void zeroWidthImageEndsTheRow();

private:
    // Parent of the three widgets below. They are deleted with it, so their pointers are valid
    // from init() to cleanup().
    KeyRecorder *m_screen = nullptr;
    SlideShowWidget *m_show = nullptr;
    QLineEdit *m_before = nullptr;
    QLineEdit *m_after = nullptr;
};

void tst_SlideShowWidget::init()
{
    m_screen = new KeyRecorder;
    auto *layout = new QVBoxLayout(m_screen);
    m_before = new QLineEdit(m_screen);
    m_show = new SlideShowWidget(m_screen);
    m_show->setFocusPolicy(Qt::StrongFocus);
    // The fixed size makes the pixel positions in the grabs exact; its height equals that of the
    // images.
    m_show->setFixedSize(200, 50);
    // With 0 the index signal comes before showNextImage() or showPrevImage() returns, so most
    // tests can check it without waiting.
    m_show->setAnimationDuration(0);
    m_show->setPixmaps(threeImages(), 0);
    // Created after m_show because Qt's tab order follows the order of creation; a turn forward
    // from m_show has to end here.
    m_after = new QLineEdit(m_screen);
    layout->addWidget(m_before);
    layout->addWidget(m_show);
    layout->addWidget(m_after);
    QVERIFY(m_screen->showActive());
    m_show->setFocus();
}

void tst_SlideShowWidget::cleanup()
{
    delete m_screen;
    m_screen = nullptr;
}

void tst_SlideShowWidget::slideEndsOnNeighbouringImage_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("expected");

    // With three images the result is start plus or minus one, wrapped: 2 + 1 gives 0, and 0 - 1
    // gives 2.
    QTest::newRow("forward from the last image") << 2 << true << 0 << 0;
    QTest::newRow("backward from the first image") << 0 << false << 0 << 2;
    QTest::newRow("forward in the middle") << 1 << true << 0 << 2;
    QTest::newRow("backward in the middle") << 1 << false << 0 << 0;
    QTest::newRow("animated, forward from the last image") << 2 << true << 40 << 0;
    QTest::newRow("animated, backward from the first image") << 0 << false << 40 << 2;
}

void tst_SlideShowWidget::slideEndsOnNeighbouringImage()
{
    QFETCH(int, start);
    QFETCH(bool, forward);
    QFETCH(int, duration);
    QFETCH(int, expected);
    m_show->setAnimationDuration(duration);
    m_show->setPixmaps(threeImages(), start);
    // The spy is attached after setPixmaps(), so it counts signals of the slide alone.
    QSignalSpy changed(m_show, &SlideShowWidget::currentIndexChanged);

    if (forward)
        m_show->showNextImage();
    else
        m_show->showPrevImage();

    // Without a duration the signal must already be there. A running animation needs the event
    // loop, so the other branch polls until the signal arrives.
    if (duration == 0)
        QCOMPARE(changed.count(), 1);
    else
        QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), expected);
}

void tst_SlideShowWidget::callDuringRunningSlideChangesIndexOnce()
{
    m_show->setAnimationDuration(60);
    QSignalSpy changed(m_show, &SlideShowWidget::currentIndexChanged);
    auto *slide = m_show->findChild<QVariantAnimation *>();
    QVERIFY(slide);
    // Watching the animation itself shows whether a second slide was run, which the index alone
    // would not tell.
    QSignalSpy ended(slide, &QAbstractAnimation::finished);

    // The second call comes while the 60 ms slide is still running and must be dropped: the index
    // goes from 0 to 1 and not on to 2.
    m_show->showNextImage();
    m_show->showNextImage();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    // The slide has ended once and nothing runs that could change the index
    // again.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
    QCOMPARE(changed.count(), 1);
}

void tst_SlideShowWidget::editModeWheelSlidesOneImagePerEvent_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");

    // The sign of the delta picks the direction and its size is ignored, so 360 still ends on
    // image 1. From index 0 a backward slide wraps to 2, and a delta of 0 counts as backward.
    QTest::newRow("one detent forward") << 120 << 1;
    QTest::newRow("three detents, still one image") << 360 << 1;
    QTest::newRow("backward") << -120 << 2;
    QTest::newRow("delta 0 is backward") << 0 << 2;
}

void tst_SlideShowWidget::editModeWheelSlidesOneImagePerEvent()
{
    QFETCH(int, delta);
    QFETCH(int, expected);
    // The second argument is the lock; false leaves the mode open to the push.
    m_show->setWheelMode(WheelTabable::EditMode, false);
    QSignalSpy changed(m_show, &SlideShowWidget::currentIndexChanged);

    QVERIFY(sendWheel(m_show, delta));

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), expected);
    QVERIFY(m_show->hasFocus());
}

void tst_SlideShowWidget::navigateModeWheelMovesFocus()
{
    QSignalSpy changed(m_show, &SlideShowWidget::currentIndexChanged);

    QVERIFY(sendWheel(m_show, 120));
    QVERIFY(m_after->hasFocus());
    // The first turn moved the focus away, so it is put back before the turn in the other
    // direction.
    m_show->setFocus();
    QVERIFY(sendWheel(m_show, -120));
    QVERIFY(m_before->hasFocus());

    QCOMPARE(changed.count(), 0);
}

void tst_SlideShowWidget::pushTogglesModeAndReachesScreen()
{
    // The encoder's push arrives as the Escape key. The first one enters edit mode and keeps the
    // focus; the second returns to navigate mode and hands the focus to the next field.
    QTest::keyClick(m_show, Qt::Key_Escape);
    QCOMPARE(m_show->getWheelMode(), WheelTabable::EditMode);
    QVERIFY(m_show->hasFocus());
    QCOMPARE(m_screen->count(Qt::Key_Escape), 1);

    QTest::keyClick(m_show, Qt::Key_Escape);
    QCOMPARE(m_show->getWheelMode(), WheelTabable::NavigateMode);
    QVERIFY(m_after->hasFocus());
    QCOMPARE(m_screen->count(Qt::Key_Escape), 2);
}

void tst_SlideShowWidget::lockedPushLeavesModeAndReachesScreen()
{
    // Locked in navigate mode, the widget must neither change mode nor move the focus on a push,
    // yet the key still has to reach the window.
    m_show->setWheelMode(WheelTabable::NavigateMode, true);

    QTest::keyClick(m_show, Qt::Key_Escape);

    QCOMPARE(m_show->getWheelMode(), WheelTabable::NavigateMode);
    QVERIFY(m_show->hasFocus());
    QCOMPARE(m_screen->count(Qt::Key_Escape), 1);
}

void tst_SlideShowWidget::focusFrameIsRedWhileNavigatingBlueWhileEditing()
{
    // Red, green and blue images of 100, 60 and 80 px fill the 200 x 50 widget:
    // the frame is told from the image beneath it where their colours differ.
    // It is 2 px wide, inside the rectangle shortened by one pixel.
    QImage image = m_show->grab().toImage();
    // Blue covers the columns from 160 on, so red at 199 and 198 and blue at 197 prove a frame two
    // pixels wide. Rows 48 and 47 show the same at the bottom edge, over green.
    QCOMPARE(image.pixelColor(199, 25), QColor(Qt::red));
    QCOMPARE(image.pixelColor(198, 25), QColor(Qt::red));
    QCOMPARE(image.pixelColor(197, 25), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(130, 48), QColor(Qt::red));
    QCOMPARE(image.pixelColor(130, 47), QColor(Qt::green));
    QCOMPARE(image.pixelColor(0, 25), QColor(Qt::red));
    QTest::keyClick(m_show, Qt::Key_Escape);
    image = m_show->grab().toImage();
    QCOMPARE(image.pixelColor(0, 25), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(130, 49), QColor(Qt::blue));
    m_before->setFocus();
    // Without the focus no frame: the first image shows to the edge.
    QCOMPARE(m_show->grab().toImage().pixelColor(0, 25), QColor(Qt::red));
    QCOMPARE(m_show->grab().toImage().pixelColor(199, 25), QColor(Qt::blue));
}

void tst_SlideShowWidget::imagesOfDifferentWidthsTileDuringSlide()
{
    // Taking the focus away removes the frame, which would otherwise cover the edge pixels read
    // below.
    m_before->setFocus();
    m_show->setAnimationDuration(1000);
    auto *animation = m_show->findChild<QVariantAnimation *>();
    QVERIFY(animation);

    m_show->showNextImage();
    // Pausing first stops the clock, so the position is exact: 500 of 1000 ms moves the 100 px
    // wide red image by half its width, to -50.
    animation->pause();
    animation->setCurrentTime(500);
    QCOMPARE(animation->currentValue().toInt(), -50);

    // Red 100 px at -50, green 60 px at 50, blue 80 px at 110, red again at 190.
    const QImage image = m_show->grab().toImage();
    // Each border is probed on both sides, so a gap or overlap of a single pixel fails. The
    // visible parts are 50 + 60 + 80 + 10 = 200 px.
    const QList<QPair<int, QColor>> expected { { 0, Qt::red },     { 49, Qt::red },   { 50, Qt::green },
                                               { 109, Qt::green }, { 110, Qt::blue }, { 189, Qt::blue },
                                               { 190, Qt::red },   { 199, Qt::red } };
    for (const auto &point : expected)
        QCOMPARE(image.pixelColor(point.first, 25), point.second);
    animation->stop();
}

void tst_SlideShowWidget::sizeHintIsLargestWidthAndHeight()
{
    SlideShowWidget show;
    QCOMPARE(show.sizeHint(), QSize(-1, -1));
    // Width and height are taken separately: 100 comes from the first image and 60 from the
    // second, so the hint matches neither image.
    show.setPixmaps({ filled(100, 40, Qt::red), filled(80, 60, Qt::green) }, 0);
    QCOMPARE(show.sizeHint(), QSize(100, 60));
}

void tst_SlideShowWidget::withoutShowableImageNothingIsReadOrStarted_data()
{
    QTest::addColumn<QList<QPixmap>>("images");
    QTest::addColumn<int>("index");

    QTest::newRow("no images, index -1") << QList<QPixmap>() << -1;
    QTest::newRow("no images, index 0") << QList<QPixmap>() << 0;
    // Valid indexes for three images are 0 to 2, so 3 and -1 lie just outside.
    QTest::newRow("index past the end") << threeImages() << 3;
    QTest::newRow("negative index") << threeImages() << -1;
}

void tst_SlideShowWidget::withoutShowableImageNothingIsReadOrStarted()
{
    QFETCH(QList<QPixmap>, images);
    QFETCH(int, index);
    m_show->setPixmaps(images, index);
    // In edit mode the wheel event below asks for a slide instead of moving the focus.
    m_show->setWheelMode(WheelTabable::EditMode, false);
    QSignalSpy changed(m_show, &SlideShowWidget::currentIndexChanged);

    m_show->showNextImage();
    m_show->showPrevImage();
    QVERIFY(sendWheel(m_show, 120));
    const QImage image = m_show->grab().toImage();

    QCOMPARE(changed.count(), 0);
    QVERIFY(image.pixelColor(100, 25) != QColor(Qt::red));
}

void tst_SlideShowWidget::zeroWidthImageEndsTheRow()
{
    // A default QPixmap is null and 0 px wide. If the row went on after it, green would cover
    // columns 50 to 99 and show at 75.
    m_show->setPixmaps({ filled(50, 50, Qt::red), QPixmap(), filled(50, 50, Qt::green) }, 0);

    const QImage image = m_show->grab().toImage();

    QCOMPARE(image.pixelColor(25, 25), QColor(Qt::red));
    QVERIFY(image.pixelColor(75, 25) != QColor(Qt::green));

    // Sliding onto and past the empty image keeps the index in range.
    m_show->setPixmaps({ filled(50, 50, Qt::red), QPixmap(), filled(50, 50, Qt::green) }, 1);
    QSignalSpy changed(m_show, &SlideShowWidget::currentIndexChanged);
    // From index 1 the first call goes to 2 and the second wraps to 0, which puts red back at the
    // left edge.
    m_show->showNextImage();
    m_show->showNextImage();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 0);
    QCOMPARE(m_show->grab().toImage().pixelColor(25, 25), QColor(Qt::red));
}

// Q_OBJECT is used in a source file here, so the moc output has to be included after the class.
QTEST_MAIN(tst_SlideShowWidget)
#include "tst_slideshowwidget.moc"
