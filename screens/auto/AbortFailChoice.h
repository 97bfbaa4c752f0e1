#pragma once

// What the operator chose in the abort/fail menu after a sequence step failed
// or was aborted: the menu's exit code, equal to the index of the chosen item.
// The sequence runner acts on these values, so they never change.
namespace AbortFailChoice {

enum Choice : int {
    RestartTest = 0,         // run the same step again
    RestartTestSequence = 1, // drop every result and start again at the first step
    NextTest = 2,            // record this step (failed result or skipped) and go on
    EndTestSequence = 3,     // record a failed step's result (the asset fails) or an
                             // aborted one as skipped, every later step as skipped, and save
    AbortTestSequence = 4    // stop without saving anything
};

} // namespace AbortFailChoice
