/*
 * Declares the frame with the generated widgets for the two ramp values and the verdict;
 * setResults reads the element during the call and stores no pointer.
 */
#pragma once

#include "ui_ScreenViewDataRemTestResult.h"

#include <QFrame>

namespace Zk {
class VqrTestResultElementESAREMTest;
}

// The content of the stored REM result view.
class ScreenViewDataRemTestResultPrivate : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenViewDataRemTestResultPrivate(QWidget *parent);
    ~ScreenViewDataRemTestResultPrivate() override;

    void setResults(const Zk::VqrTestResultElementESAREMTest *element);

    Ui_ScreenViewDataRemTestResult ui;
};
