/*
 * Lets a test send the sleep and resume signals by hand.
 */
#include "support/FakeSleepWatcher.h"

namespace zac {

void FakeSleepWatcher::sleep()
{
    emit aboutToSleep();
}

void FakeSleepWatcher::wake()
{
    emit resumed();
}

} // namespace zac
