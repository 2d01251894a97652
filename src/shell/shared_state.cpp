/*
 * Holds the one state object the item procedures share, and puts it back to its declared defaults
 * by assigning a fresh one, which also empties both strings.
 */
#include "shell/shared_state.h"

namespace orvelt {

SharedState sharedState;

void resetSharedState() { sharedState = SharedState{}; }

}  // namespace orvelt
