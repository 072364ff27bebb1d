// How long the picture surely stays as it is, so a host may sleep through frames that change
// nothing it shows. Between inputs only three things change a scene: a pending replacement
// (at the next frame), timers (whose callbacks may do anything, so each counts from when it
// fires) and running actions. An action changes its node's position, scale, rotation or
// visibility, and so moves the node's whole subtree; its instant effects (show, hide,
// callbacks) may do anything and count as timers do.
//
// The rule for the rest of an action's way is kept simple: an action to absolute targets
// (move to, jump to, scale to, rotate to, and sequences and loops of them, delays and instant
// effects among them) settles, and every place it may take is known; any other (a jump by, an
// eased step inside a loop, an action of unknown kind) is unbounded and counts as changing
// the picture now. So does an action running inside a subtree that another action moves
// (their places depend on each other). A node whose every possible place lies outside what is
// seen, or that is hidden, changes nothing seen while it runs.
#pragma once

#include "engine/geometry.h"

namespace engine {

class Node;

// Seconds of frame time from now during which the running actions and timers of the scene
// under `root` surely change nothing drawn inside `seen` (root coordinates): 0 when the next
// frame may, infinite when nothing is due.
double still_seconds_of(Node& root, const Rect& seen);

// The still seconds as a count of the next frames of `step` seconds (at most `at_most`): a
// timer or an instant effect due in the k-th frame leaves k - 1 still ones before it.
int still_steps_in(double still_seconds, double step, int at_most);

}  // namespace engine
