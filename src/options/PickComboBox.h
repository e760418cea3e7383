#pragma once

#include <QComboBox>

namespace zac {

// A choice box whose text field also takes typing, where only a pick from its own list counts as
// a choice: an item chosen in the drop-down list, or the arrow keys stepping to the next item.
// Typed text stays exactly as typed: nothing completes it, and leaving the field with it (focus
// out, Return, Tab) picks nothing, even when the text names an item. The wheel never changes the
// item, so scrolling past the box cannot choose for the user.
class PickComboBox final : public QComboBox
{
    Q_OBJECT
public:
    explicit PickComboBox(QWidget *parent = nullptr);

signals:
    // The user picked the item at index from the list.
    void picked(int index);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace zac
