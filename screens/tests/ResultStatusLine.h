#pragma once

#include <QCoreApplication>

class QLabel;

// The verdict line that the HF leakage running screen and every stored-result
// view show under their readings: a coloured "Pass" or "Fail" beside a tick
// or a cross. Anything but a pass or a fail (a skipped step, an information
// element, an element the screen does not know) leaves the line blank: no
// text, no image, the image label keeping its place in the layout.
class ResultStatusLine
{
    Q_DECLARE_TR_FUNCTIONS(ResultStatusLine)
public:
    // A status that leaves the line blank.
    static constexpr int Blank = 0;

    // The status of a result element (Zk::VqrResultStatusByte::getStatus):
    // 1 pass, 2 fail, any other value blank.
    static void show(QLabel *statusLabel, QLabel *tickCrossLabel, int status);
};
