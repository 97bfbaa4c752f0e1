#pragma once

#include "ScreenBase.h"

#include <QWidget>

#include <memory>

class Ui_MessageWidget;

// The panel that slides up over the lower part of a screen. It only shows
// the message: the screen's own keys answer it, so every key the panel
// receives while it has the focus travels on to the screen.
class MessageWidget : public QWidget
{
public:
    // The radius of the green and red balls' face, the lit part inside their
    // dark rim, as a part of the image's side (the artwork start.svg and
    // stop.svg draw it so): the key's label is written on the face.
    static constexpr double BallFaceRadius = 34.3 / 76.0;

    explicit MessageWidget(QWidget *parent = nullptr);
    ~MessageWidget() override;

    // F3 and F4 label the key row of the standard, question and progress
    // kinds; F6 (green) and F7 (red) label the green/red kind. An empty text
    // hides the label.
    void setSoftKeyText(ScreenBase::SoftKey key, const QString &text);
    void setIcon(const QPixmap &pixmap);
    void setMessageText(const QString &text);
    void showProgress(bool show);
    // 0 tiny, 1 small, 2 large green and red images; other values change nothing.
    void setRedGreenMessageSize(int size);

private:
    std::unique_ptr<Ui_MessageWidget> m_ui;
};
