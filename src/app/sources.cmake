list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MissedReport.cpp
)
list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Alarms.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Announcer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExitSaves.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MissedWatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NextAlarm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NextRings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NormalView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsSaver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinSwitch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrayController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrayMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UnsavedWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WakeScheduler.cpp
)
