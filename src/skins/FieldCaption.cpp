#include "skins/FieldCaption.h"

#include "skins/AccessibleControl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace zac {

void nameByCaption(QLabel *caption, QWidget *field)
{
    // Lists of choices are named through the program's own accessible interface: ask for it
    // before the field's first interface is made.
    AccessibleControl::installFactory();
    caption->setBuddy(field);
    QString name = AccessibleControl::plainCaption(caption->text());
    // The colon, with the blank or the non-breaking space some languages set before it.
    name.remove(QRegularExpression(QStringLiteral("[\\s\\x{00a0}\\x{202f}]*:\\s*$")));
    field->setAccessibleName(name);
    // The line of a list one can type into is the same field to the user.
    if (auto *box = qobject_cast<QComboBox *>(field); box && box->lineEdit()) {
        box->lineEdit()->setAccessibleName(name);
    }
}

} // namespace zac
