#pragma once

#include <QColor>

namespace zac::Palette {

// The program's fixed colours.
inline const QColor navy{0, 0, 128};
inline const QColor cyan{0, 255, 255};
inline const QColor darkGrey{64, 64, 64};

} // namespace zac::Palette
