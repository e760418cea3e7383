#pragma once

namespace zac {

// Window layouts are designed in twips: 15 to the pixel at 96 dots per inch.
constexpr int tw(int twips)
{
    return (twips + 7) / 15;
}

} // namespace zac
