list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EasyRegistry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LastRunRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Preferences.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgramKey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryName.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RunAtStartup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RunAtStartupSwitch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteRegistryStore.cpp
)
