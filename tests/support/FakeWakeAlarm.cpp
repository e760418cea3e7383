#include "support/FakeWakeAlarm.h"

// The fake lives in its header; this file gives it its meta-object.
