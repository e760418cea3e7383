#pragma once

namespace zac::NetworkState {

// False only when the system reports that the machine has no network connection; true when it
// is connected or when it cannot say (no reachability backend), so the attempt is made.
bool mayBeOnline();

} // namespace zac::NetworkState
