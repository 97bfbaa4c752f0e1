#pragma once

#include <functional>

class QString;
class QWidget;
class WheelTabable;

// The push of LineEdit and PlainTextEdit in edit mode: the text entry screen
// runs on the canvas, empty and limited to the field's maximum length; an
// accepted text replaces the field's, a cancelled one leaves it; then the
// field is back in navigate mode and takes the focus again.
class TextEntryLauncher
{
public:
    // False when the form that holds the field was closed while the text
    // entry screen ran; the field is gone then and nothing was touched.
    static bool edit(QWidget* field, WheelTabable* modes, int maxLength,
                     const std::function<void(const QString&)>& accept);
};
