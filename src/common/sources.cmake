# What the program says about itself, with the three addresses it links to: one place for every
# window and default that names them. Until the project has a home on the web they point at
# reserved example domains; a packager sets real ones with -D at configure time.
set(ZAC_WEB_SITE "https://www.example.org/" CACHE STRING "The maker's web site, opened by the About links")
set(ZAC_SUPPORT_ADDRESS "support@example.org" CACHE STRING "The support e-mail address")
set(ZAC_ADVERTISEMENT_PAGE "https://www.example.org/advertisement.html" CACHE STRING
    "The page the advertisement window shows at start-up")

configure_file(${CMAKE_CURRENT_LIST_DIR}/ProductInfo.cpp.in ${CMAKE_BINARY_DIR}/generated/common/ProductInfo.cpp @ONLY)

list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_BINARY_DIR}/generated/common/ProductInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProductInfo.h
    ${CMAKE_CURRENT_LIST_DIR}/AppPaths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtWakeTimer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SecondTicker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShownTime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WakeTimer.h
    ${CMAKE_CURRENT_LIST_DIR}/TextFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueListReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ValueListWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WallTime.cpp
)
