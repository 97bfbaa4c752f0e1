#pragma once

// The codes the manual screens, the menus and the stored-data views pass to
// ScreenBase::done(). Their callers ignore them, except where a page looks at
// the code of the page it opened (see TestScreenExitCode for the sequence-run
// and editing screens, whose codes share the same range). The values are what
// the screens have always returned, so they never change.
namespace ScreenExitCode {

enum Code : int {
    // A menu, a list, a manual settings or test screen or a read-only
    // settings page left with the back arrow (or, where it closes one, the
    // red key).
    Closed = 0,
    // A stored-result view, a manual HF leakage settings page, the transfer
    // screen, the memory usage or the factory restore screen left with the
    // back arrow.
    Back = 1
};

} // namespace ScreenExitCode
