#include "options/PickComboBox.h"

#include <QLineEdit>
#include <QWheelEvent>

namespace zac {

PickComboBox::PickComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The default completer fills in an item while the user types ("S" becomes "Shut Down
    // Windows"), and letter case is lost ("every minute" becomes "Every Minute").
    setCompleter(nullptr);
    // When editing ends on a text that names an item, the box would select that item and report
    // it as activated: typing would choose. Only the list chooses here.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &PickComboBox::picked);
}

void PickComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

} // namespace zac
