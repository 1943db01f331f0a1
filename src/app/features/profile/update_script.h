#pragma once

#include <QString>

namespace qv {

// The script ("qv-update.sh") that swaps the install once the app has ended.
// "/bin/bash" runs it with five arguments: the app's process id, the new
// tree, the install to replace, the program's path inside the install
// ("bin/lumenpad-quorvel") and the staging folder to remove at the end.
//
// It waits up to 120 rounds of half a second for the process to end, moves
// the install aside to "<install>.old", copies the new tree in its place and
// starts the program. When moving aside or copying fails, it removes what
// was copied, puts the old install back, starts it and ends with status 1.
QString updateScriptText();

} // namespace qv
