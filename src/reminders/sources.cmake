list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ReminderCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MissedReminders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReminderDates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReminderFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReminderList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReminderStore.cpp
)
list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AddReminderWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReminderPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Reminders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReminderTableModel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReminderWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SingleLineValidator.cpp
)
