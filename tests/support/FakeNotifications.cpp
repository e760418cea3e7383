/*
 * Keeps every note sent, and counts a withdrawal only while a note is shown.
 */
#include "support/FakeNotifications.h"

namespace zac {

void FakeNotifications::notify(const Note &note)
{
    notes.append(note);
    shown = true;
}

void FakeNotifications::withdraw()
{
    if (shown) {
        ++withdrawn;
    }
    shown = false;
}

} // namespace zac
