#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;
class QWidget;

// Turns of the rotary encoder, read from the Linux input event device named
// "orvanel-rotary", become wheel events (120 per step) for the widget with
// the keyboard focus. Every batch of records read at once gives one event.
// The push of the encoder does not come through here: it arrives as Escape.
class RotaryEncoderReader : public QObject
{
    Q_OBJECT
public:
    // Records read and summed by one notification at most.
    static constexpr int MaxBatchRecords = 64;
    // The wheel delta of one step of the encoder.
    static constexpr int DeltaPerStep = 120;

    explicit RotaryEncoderReader(QObject *parent = nullptr);
    ~RotaryEncoderReader() override;

    // The open, non-blocking descriptor of the first input device under
    // "/dev/input" (resolved under the root) with exactly this name, or -1.
    static int getFdByName(const char *name);

    // Sends a wheel event to the widget and, while it is not accepted, to
    // each parent up to the window: a wheel event sent by the program does
    // not travel to the parents by itself. True when a widget accepted it.
    static bool sendWheelEvent(QWidget *target, int delta);
    // A turn of the given steps (positive forward) as one wheel event of
    // DeltaPerStep per step, the delta held within an int. True when a widget
    // accepted it.
    static bool turn(QWidget *target, qint64 steps);

protected slots:
    void notify(int i);

private:
    void stopReading();

    QSocketNotifier *m_notifier = nullptr;
    int m_fd = -1;
    // The start of a record whose rest has not arrived yet.
    QByteArray m_partialRecord;
};
