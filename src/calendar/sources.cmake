# Reminders to and from calendar programs' iCalendar files. The format needs no window and lives in
# the calendar module (libzaccalendar.so), which the File drop-down's commands load at their first
# use; tests of the format link it directly.
set(ZAC_CALENDAR_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EventTimes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParsedCalendar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReminderCalendar.cpp
)
set(ZAC_CALENDAR_MODULE_ENTRY ${CMAKE_CURRENT_LIST_DIR}/CalendarModuleEntry.cpp)
list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CalendarCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CalendarModule.h
    ${CMAKE_CURRENT_LIST_DIR}/CalendarReportWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImportReport.cpp
)
