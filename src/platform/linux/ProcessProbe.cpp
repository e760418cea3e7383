#include "platform/ProcessProbe.h"

#include <cerrno>
#include <signal.h>

namespace zac {

bool processRuns(qint64 pid)
{
    if (pid <= 0) {
        return false;
    }
    // Signal 0 only asks whether the process exists; EPERM means it does, as another user's.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace zac
