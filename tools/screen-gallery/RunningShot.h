#pragma once

class Shot;
class TestClockHold;

// The states a running screen is pictured in.
enum class Run { Readings, Complete, Stopped, Held, Diagram, ExcessCurrent, LinkFailure };

// Drives a running screen, shown once its first readings are in, to the
// state of the picture: "Test Complete" lets the held clock go, a stop is the
// red key, hold and the diagram are their soft keys, and a link failure
// silences the simulated measurement board.
void driveRunning(Shot &shot, TestClockHold &clock, Run run);
