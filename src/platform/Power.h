#pragma once

namespace zac {

// Asks the system to power the computer off.
class Power
{
public:
    virtual ~Power() = default;

    // Starts the request and returns at once; the system may still ask the user or refuse.
    virtual void requestPowerOff() = 0;
};

} // namespace zac
