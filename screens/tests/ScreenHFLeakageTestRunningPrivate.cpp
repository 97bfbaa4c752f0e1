#include "ScreenHFLeakageTestRunningPrivate.h"

#include "ResultStatusLine.h"

namespace {

// The range in which the leakage meter shows a figure.
const double LeakageShownFrom = 10.0;
const double LeakageShownUpTo = 2200.0;

} // namespace

ScreenHFLeakageTestRunningPrivate::ScreenHFLeakageTestRunningPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    // The form carries a designed verdict; nothing is judged yet.
    setStatus(HF_TEST_BLANK);
}

ScreenHFLeakageTestRunningPrivate::~ScreenHFLeakageTestRunningPrivate() = default;

void ScreenHFLeakageTestRunningPrivate::setStatus(HF_TEST_STATUS status)
{
    if (status != HF_TEST_PASS && status != HF_TEST_FAIL)
        status = HF_TEST_BLANK;
    if (status == m_status)
        return;
    m_status = status;
    const int verdict = status == HF_TEST_PASS ? 1 : status == HF_TEST_FAIL ? 2 : ResultStatusLine::Blank;
    ResultStatusLine::show(ui.status_label, ui.tick_cross_label, verdict);
}

void ScreenHFLeakageTestRunningPrivate::setLimit(int limit)
{
    ui.limit_value_label->setText(QString::number(limit));
}

void ScreenHFLeakageTestRunningPrivate::setLoad(int load)
{
    ui.load_value_label->setText(QString::number(load));
}

void ScreenHFLeakageTestRunningPrivate::setLeakage(float leakage)
{
    const double v = leakage;
    // Written so that a reading that is not a number reads "0" too.
    if (!(v >= LeakageShownFrom))
        ui.leakage_value_label->setText(QStringLiteral("0"));
    else if (v > LeakageShownUpTo)
        ui.leakage_value_label->setText(QLatin1Char('>') + QString::number(LeakageShownUpTo, 'f', 0));
    else
        ui.leakage_value_label->setText(QString::number(v, 'f', 0));
}
