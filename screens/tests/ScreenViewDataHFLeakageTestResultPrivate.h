/*
 * Declares the frame that holds the generated widgets and copies a stored element into them; a
 * forward declaration of the element is enough, as only a pointer to it appears here.
 */
#pragma once

#include "ui_ScreenViewDataHFLeakageTestResult.h"

#include <QFrame>

namespace Zk {
class VqrTestResultElementHfTest;
}

// The content of the stored HF leakage result view.
class ScreenViewDataHFLeakageTestResultPrivate : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenViewDataHFLeakageTestResultPrivate(QWidget *parent);
    ~ScreenViewDataHFLeakageTestResultPrivate() override;

    void setResults(const Zk::VqrTestResultElementHfTest *element);

    Ui_ScreenViewDataHFLeakageTestResult ui;
};
