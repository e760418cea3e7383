#pragma once

namespace zac {

// The three faces of the main window.
enum class Face { Normal, StopWatch, Analog };

} // namespace zac
