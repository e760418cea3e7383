#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace zac {

// How a screen reader sees a drop-down list of choices: a combo box named by the caption beside
// it, its current choice as the value. The toolkit's own combo box gives its current choice as
// the name on this desktop, so a list would be announced as "Always" rather than "Notifications".
// Its list of choices and, where one can type, its line are its children, as before.
class AccessibleChoice final : public QAccessibleWidget
{
public:
    explicit AccessibleChoice(QComboBox *box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *box() const;
};

} // namespace zac
