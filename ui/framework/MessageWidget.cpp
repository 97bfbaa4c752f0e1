/*
 * Fills the form of one reusable message panel and switches it between two layouts, one for the
 * button kinds and one for the green and red balls. ScreenBase sets the labels, icon, text and
 * progress bar for each message before sliding the panel up. Nothing is reset between messages, so
 * whatever a caller leaves unset stays from the message before.
 */
#include "MessageWidget.h"

#include "PolishOnFirstShow.h"
#include "ui_MessageWidget.h"

MessageWidget::MessageWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_MessageWidget>())
{
    m_ui->setupUi(this);
    // The green and red images of the form are loaded when a panel first
    // shows, not with the first screen.
    new PolishOnFirstShow(this, { m_ui->greenLabel, m_ui->redLabel });
    m_ui->buttonF3->hide();
    m_ui->buttonF4->hide();
    m_ui->progressBar->hide();
    // A message's text keeps clear of the panel's edges and the screen's.
    constexpr int TextMargin = 3;
    m_ui->messageLabel->setMargin(TextMargin);
    m_ui->redGreenMessageLabel->setContentsMargins(TextMargin, 0, TextMargin, 0);
    // The ball labels are a pixel larger than their images: the key's text
    // is centred on the ball, not on the label.
    m_ui->greenLabel->setContentsMargins(0, 0, 1, 1);
    m_ui->redLabel->setContentsMargins(0, 0, 1, 1);
}

// Defined here, where Ui_MessageWidget is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
MessageWidget::~MessageWidget() = default;

void MessageWidget::setSoftKeyText(ScreenBase::SoftKey key, const QString &text)
{
    QWidget *label = nullptr;
    bool greenRed = false;
    switch (key) {
    case ScreenBase::F3:
        m_ui->buttonF3->setText(text);
        label = m_ui->buttonF3;
        break;
    case ScreenBase::F4:
        m_ui->buttonF4->setText(text);
        label = m_ui->buttonF4;
        break;
    case ScreenBase::F6:
        m_ui->greenLabel->setText(text);
        label = m_ui->greenLabel;
        greenRed = true;
        break;
    case ScreenBase::F7:
        m_ui->redLabel->setText(text);
        label = m_ui->redLabel;
        greenRed = true;
        break;
    default:
        return;
    }
    // An empty text hides only this key's label; the layout below is still chosen by the key. A
    // standard message clears F3 and so selects the button layout even before F4 is set.
    label->setVisible(!text.isEmpty());
    m_ui->buttonMessage->setVisible(!greenRed);
    m_ui->redGreenMessage->setVisible(greenRed);
}

void MessageWidget::setIcon(const QPixmap &pixmap)
{
    m_ui->iconLabel->setPixmap(pixmap);
}

void MessageWidget::setMessageText(const QString &text)
{
    m_ui->messageLabel->setText(text);
    // Both layouts get the text, so it does not matter whether the keys or the text are set first.
    m_ui->redGreenMessageLabel->setText(text);
}

void MessageWidget::showProgress(bool show)
{
    m_ui->progressBar->setVisible(show);
}

void MessageWidget::setRedGreenMessageSize(int size)
{
    int textHeight = 0;
    int imageSize = 0;
    const char *suffix = nullptr;
    switch (size) {
    case 0:
        textHeight = 27;
        imageSize = 26;
        suffix = "_tiny";
        break;
    case 1:
        textHeight = 50;
        imageSize = 50;
        suffix = "_small";
        break;
    case 2:
        textHeight = 75;
        imageSize = 75;
        // The large images carry no suffix: size 2 gives start.png, size 0 start_tiny.png.
        suffix = "";
        break;
    default:
        return;
    }
    // Equal minimum and maximum fix the height, so a longer text cannot stretch the row.
    m_ui->redGreenMessageLabel->setMinimumHeight(textHeight);
    m_ui->redGreenMessageLabel->setMaximumHeight(textHeight);
    m_ui->greenLabel->setFixedSize(imageSize, imageSize);
    m_ui->redLabel->setFixedSize(imageSize, imageSize);
    m_ui->greenLabel->setStyleSheet(
        QStringLiteral("background-image: url(:/start%1.png);color: rgb(255, 255, 255);").arg(QLatin1String(suffix)));
    m_ui->redLabel->setStyleSheet(
        QStringLiteral("background-image: url(:/stop%1.png);color: rgb(255, 255, 255);").arg(QLatin1String(suffix)));
}
