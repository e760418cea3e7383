list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AppPaths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtWakeTimer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SecondTicker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WakeTimer.h
    ${CMAKE_CURRENT_LIST_DIR}/TextFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueListReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueListWriter.cpp
)
