# Installing into a prefix: the executable in bin/, the assets in share/zorvane-alarm-clock/ (the
# program looks there, relative to its own folder, when they are not beside it), a desktop entry,
# the icon in the hicolor theme and the AppStream metainfo. CPack turns the same tree into a .deb.

include(GNUInstallDirs)

set(ZAC_APP_ID "org.example.zorvane.alarmclock" CACHE STRING "Desktop and AppStream id of the program")
set(ZAC_ASSET_DIR "${CMAKE_INSTALL_DATADIR}/zorvane-alarm-clock")
set(ZAC_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

# The desktop entry names the installed executable by its absolute path, so it works in any prefix,
# also one whose bin/ is not on PATH. The prefix is known only when installing (CPack installs
# into /usr under a staging folder), so the entry is written then.
install(CODE "
    set(ZAC_APP_ID \"${ZAC_APP_ID}\")
    set(ZAC_DESKTOP_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/AlarmClock\")
    if(ZAC_DESKTOP_EXEC MATCHES \"[ \\t]\")
        set(ZAC_DESKTOP_EXEC \"\\\"\${ZAC_DESKTOP_EXEC}\\\"\")
    endif()
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/zorvane-alarm-clock.desktop.in\"
                   \"${ZAC_PACKAGING_DIR}/install/${ZAC_APP_ID}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
         FILES \"${ZAC_PACKAGING_DIR}/install/${ZAC_APP_ID}.desktop\")
")
configure_file(${CMAKE_CURRENT_LIST_DIR}/zorvane-alarm-clock.metainfo.xml.in
               ${ZAC_PACKAGING_DIR}/${ZAC_APP_ID}.metainfo.xml @ONLY)

install(TARGETS AlarmClock RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Parts loaded only when needed (the sound and calendar modules), in the program's own folder under lib/.
install(TARGETS zacsound LIBRARY DESTINATION lib/zorvane-alarm-clock)
install(TARGETS zaccalendar LIBRARY DESTINATION lib/zorvane-alarm-clock)
# The page fetcher, run by the program to fetch the advertisement page, beside the sound module.
install(TARGETS zac-fetch RUNTIME DESTINATION lib/zorvane-alarm-clock)
install(DIRECTORY ${ZAC_APP_DIR}/default ${ZAC_APP_DIR}/skin1 ${ZAC_APP_DIR}/skin2 ${ZAC_APP_DIR}/images
                  ${ZAC_APP_DIR}/help
        DESTINATION ${ZAC_ASSET_DIR})
install(FILES ${ZAC_APP_DIR}/beep.wav ${ZAC_APP_DIR}/notify.wav DESTINATION ${ZAC_ASSET_DIR})
install(FILES ${ZAC_TRANSLATIONS} DESTINATION ${ZAC_ASSET_DIR}/translations)
install(DIRECTORY ${ZAC_APP_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${ZAC_PACKAGING_DIR}/${ZAC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The command line: its manual page, its bash completion (bash-completion loads it by the command's
# name) and the session bus interface's description, for programs that talk to the clock. The first
# two are filled with the command line's own lists at build time (tools/commanddocs).
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/commanddocs ${CMAKE_BINARY_DIR}/tools/commanddocs)
install(FILES ${ZAC_PACKAGING_DIR}/AlarmClock.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ZAC_PACKAGING_DIR}/AlarmClock.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME AlarmClock)
install(FILES ${CMAKE_SOURCE_DIR}/src/remote/org.zorvane.AlarmClock1.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/interfaces)
# The session bus starts the clock, in the tray, for a program that calls it while none runs. Like
# the desktop entry, it names the installed executable by its absolute path (quoted, the bus reads
# the line as a shell would).
install(CODE "
    set(ZAC_BUS_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/AlarmClock\")
    if(ZAC_BUS_EXEC MATCHES \"[ \\t]\")
        set(ZAC_BUS_EXEC \"\\\"\${ZAC_BUS_EXEC}\\\"\")
    endif()
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/org.zorvane.AlarmClock.service.in\"
                   \"${ZAC_PACKAGING_DIR}/install/org.zorvane.AlarmClock.service\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services\" TYPE FILE
         FILES \"${ZAC_PACKAGING_DIR}/install/org.zorvane.AlarmClock.service\")
")

# The Debian package. Library dependencies come from dpkg-shlibdeps; the rest are what the program
# needs at run time but does not link: the sound backend's plugins for wav and mp3, the desktop's
# opener for web pages, mail and the manual, and the font the skinned windows are laid out for.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zorvane-alarm-clock")
set(CPACK_PACKAGE_VENDOR "Zorvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Alarm clock that waits in the notification area")
set(CPACK_PACKAGE_CONTACT "${ZAC_SUPPORT_ADDRESS}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZAC_WEB_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, xdg-utils, fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-bad")
include(CPack)
