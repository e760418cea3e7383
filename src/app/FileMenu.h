#pragma once

#include "skins/DropDown.h"

namespace zac {

class Artwork;

// The File drop-down below the main window's menu strip.
class FileMenu final : public DropDown
{
    Q_OBJECT
public:
    FileMenu(QWidget *owner, const Artwork &artwork);

    // The items, top to bottom.
    enum class Item { SetAlarm, Open, Save, ExportReminders, ImportReminders, Exit };
    ClickLabel *item(Item item) const { return DropDown::item(int(item)); }

signals:
    void setAlarmClicked();
    void openClicked();
    void saveClicked();
    void exportRemindersClicked();
    void importRemindersClicked();
    void exitClicked();
};

} // namespace zac
