#pragma once

#include <QCheckBox>

// A check box worked by the encoder: the wheel moves the focus on, the push
// toggles the box. Only the indicator is painted, framed red while focused.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);
    ~CheckBox() override;

    void setAccelerationParameters(float threshold, float exponent);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    float m_threshold = 10.0f;
    float m_exponent = 1.8f;
};
