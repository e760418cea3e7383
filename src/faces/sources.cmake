list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ClockGeometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HandAngles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Stopwatch.cpp
)
list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnalogFace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CaptionFeed.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OnScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StopwatchFace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ViewMenu.cpp
)
