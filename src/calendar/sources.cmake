# Reminders to and from calendar programs' iCalendar files: the format needs no window; the
# File drop-down's commands do.
list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ReminderCalendar.cpp
)
list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CalendarCommands.cpp
)
