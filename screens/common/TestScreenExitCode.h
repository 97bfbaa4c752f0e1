#pragma once

// The codes a sequence-run test screen or a sequence-editing page passes to
// ScreenBase::done() for the sequence runner and the sequence editor. The
// values are what those callers compare against, so they never change.
//
// Manual screens do not use these: their running screens end with 0 (stopped)
// or 1 (completed), the diagram viewer with 0 (closed) or 1 (red key), and
// the menus, pages and views with the codes of ScreenExitCode.
namespace TestScreenExitCode {

enum Code : int {
    TestAborted = 1,   // stopped, excess current or a failed link: no result
    SettingsSaved = 2, // an editing page saved its settings into the step
    TestFailed = 3,    // the result was handed to the result store, failed
    TestPassed = 4,    // the result was handed to the result store, passed
    PreviousPage = 5   // back to the previous settings page
};

} // namespace TestScreenExitCode
