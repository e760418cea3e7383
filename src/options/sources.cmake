list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ActionPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmChooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AlarmPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MinutesBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionsStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionsWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PickComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferencesPage.cpp
)
