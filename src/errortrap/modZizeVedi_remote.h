#pragma once
// An error that a component reports together with its own trail: its source text holds the number
// of levels N and then, per level from N down to 1, "source!module!procedure!line!number!".

namespace modZizeVedi {

// Reads the chain held in the source of level 0 into levels 1 to N of the error record and makes
// level 0 hold the whole chain (names joined by " << ") with error 440. Levels above the record's
// ten slots are read past and dropped.
void readRemoteChain();

}  // namespace modZizeVedi
