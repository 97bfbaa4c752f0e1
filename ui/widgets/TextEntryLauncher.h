#pragma once

#include <functional>

class QKeyEvent;
class QString;
class QWidget;
class WheelModeHelper;
class WheelTabable;

// The push of LineEdit and PlainTextEdit in edit mode: the text entry screen
// runs on the canvas, empty and limited to the field's maximum length; an
// accepted text replaces the field's, a cancelled one leaves it; then the
// field is back in navigate mode and takes the focus again.
class TextEntryLauncher
{
public:
    // The push of LineEdit and PlainTextEdit: switches the field's mode and
    // accepts the key; back in navigate mode the field moves the focus on
    // (focusNext), into edit mode it runs the text entry screen (edit()).
    // False when the form was closed meanwhile: the key travels no further.
    static bool push(QWidget *field, WheelTabable *modes, const WheelModeHelper &wheel, QKeyEvent *event, int maxLength,
                     const std::function<void(const QString &)> &accept, const std::function<void()> &focusNext);

    // False when the form that holds the field was closed while the text
    // entry screen ran; the field is gone then and nothing was touched.
    static bool edit(QWidget *field, WheelTabable *modes, int maxLength,
                     const std::function<void(const QString &)> &accept);
};
