#pragma once

#include <QtGlobal>

namespace zac {

// Whether the process with this id still runs: a clock started for a command that ended at once
// (no display, say) is not waited for.
bool processRuns(qint64 pid);

} // namespace zac
