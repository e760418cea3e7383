# The three addresses the program links to. Until the project has a home on the web they point at
# reserved example domains; a packager sets real ones with -D at configure time.
set(ZAC_WEB_SITE "https://www.example.org/" CACHE STRING "The maker's web site, opened by the About links")
set(ZAC_SUPPORT_ADDRESS "support@example.org" CACHE STRING "The support e-mail address")
set(ZAC_ADVERTISEMENT_PAGE "https://www.example.org/advertisement.html" CACHE STRING
    "The page the advertisement window shows at start-up")

configure_file(${CMAKE_CURRENT_LIST_DIR}/ProductInfo.cpp.in ${CMAKE_BINARY_DIR}/generated/info/ProductInfo.cpp @ONLY)

list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_BINARY_DIR}/generated/info/ProductInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProductInfo.h
    ${CMAKE_CURRENT_LIST_DIR}/InfoLinks.cpp
)
list(APPEND ZAC_GUI_SOURCES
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
