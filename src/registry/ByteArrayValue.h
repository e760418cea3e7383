#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>

namespace zac {

// An array of bytes with its own bounds for each dimension, for callers that pass arrays that
// do not start at 0 or have more than one dimension. A plain QByteArray counts as one
// dimension starting at 0, and an empty one as an array without storage.
struct ByteArrayValue
{
    // (lower, upper) for each dimension, inclusive.
    QList<QPair<int, int>> bounds;
    // The elements in index order.
    QByteArray elements;

    // An array with no elements has no storage and so no dimensions.
    int dimensions() const { return elements.isEmpty() ? 0 : int(bounds.size()); }
};

} // namespace zac

Q_DECLARE_METATYPE(zac::ByteArrayValue)
