#pragma once

#include "ui_ScreenViewDataUserTestResult.h"

#include <QFrame>

namespace Zk {
class VqrTestResultElementUserTest;
}

// The content of the stored user test result view.
class ScreenViewDataUserTestPrivate : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenViewDataUserTestPrivate(QWidget *parent);
    ~ScreenViewDataUserTestPrivate() override;

    void setResults(const Zk::VqrTestResultElementUserTest *element);

    Ui_ScreenViewDataUserTestResult ui;
};
