#pragma once

#include <QByteArray>
#include <QThread>

namespace Zk {

// A thread that reads lines from standard input and reports each non-empty
// one as lineReceived, emitted in the worker thread (receivers in the GUI
// thread get it through a queued connection).
class StdinNotifier : public QThread
{
    Q_OBJECT
public:
    // interval: milliseconds between two reads; the thread is not started.
    explicit StdinNotifier(int interval, QObject *parent = nullptr);
    // Stops a running notifier, also one blocked waiting for input, and
    // waits for its thread to end.
    ~StdinNotifier() override;

signals:
    void lineReceived(QString line);

public slots:
    // Waits for one line of standard input and emits it unless it is empty.
    void checkStdin();

protected:
    void run() override;

private:
    int m_interval;
    // The destructor writes to this pipe to wake a read blocked on input.
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    // Bytes read past the line just reported, and whether input has ended.
    QByteArray m_pending;
    bool m_atEnd = false;
};

} // namespace Zk
