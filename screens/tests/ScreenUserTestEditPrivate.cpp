#include "ScreenUserTestEditPrivate.h"

namespace {
// The bounds of the user test element's texts on file.
constexpr int maximumNameLength = 200;
} // namespace

ScreenUserTestEditPrivate::ScreenUserTestEditPrivate(QWidget *parent)
    : QFrame(parent)
{
    ui.setupUi(this);
    ui.testNameTextEdit->setMaxLength(maximumNameLength);
    ui.resultBox->hide();
}

ScreenUserTestEditPrivate::~ScreenUserTestEditPrivate() = default;
