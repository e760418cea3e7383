list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/InfoLinks.cpp
)
list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HelpKey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AboutWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AboutPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InfoStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdvertisementLoader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdvertisementView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdvertisementWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetworkState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InfoWindows.cpp
)
