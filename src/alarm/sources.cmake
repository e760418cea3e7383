list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AlarmSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmTableModel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmTime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmFrequency.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmFrequency.h
    ${CMAKE_CURRENT_LIST_DIR}/ActionTypes.h
    ${CMAKE_CURRENT_LIST_DIR}/AdvanceAlarmTime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WebAddress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmActions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmOccurrences.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmSchedule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Snooze.cpp
)

list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MessageWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmFileCommands.cpp
)
