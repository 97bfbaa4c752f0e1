#pragma once

#include <QRadioButton>

// A radio button worked by the encoder: the wheel moves the focus on, the push
// selects the button. Only the round indicator is painted, red while focused.
// Two buttons are made exclusive without a button group by connecting each
// one's clicked(bool) to the partner's reactToToggle(bool).
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent = nullptr);
    ~RadioButton() override;

    void setAccelerationParameters(float threshold, float exponent);

public slots:
    void reactToToggle(bool checked);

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
