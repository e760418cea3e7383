# Which display platform to start on, and the desktop's autostart entry: rules without a window.
list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AutostartEntry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DisplayChoice.cpp
)

list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SurfaceDrag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrayIcon.h
    ${CMAKE_CURRENT_LIST_DIR}/Notifications.h
    ${CMAKE_CURRENT_LIST_DIR}/SleepWatcher.h
    ${CMAKE_CURRENT_LIST_DIR}/WakeAlarm.h
)

# The implementations on Linux and other X11/Wayland systems: Qt for what Qt covers, logind for power.
if(UNIX AND NOT APPLE)
    list(APPEND ZAC_GUI_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/Platform.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/DBusNotifications.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/DBusNotifications.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/HelperWakeAlarm.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/HelperWakeAlarm.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/LogindInhibitor.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/LogindInhibitor.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/LogindSleepWatcher.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/LogindSleepWatcher.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/LinuxLauncher.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/LinuxPower.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/LinuxPower.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/LoadedSound.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/LoadedSound.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/SoundModule.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/ProcessProbe.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtFileChooser.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtTrayIcon.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtTrayIcon.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtWindowDrag.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtWindowDrag.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/TimerFdWakeTimer.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/TimerFdWakeTimer.h
    )
endif()

# The sound module (libzacsound.so): Qt Multimedia and what it loads (GStreamer, the sound server's
# client) come into the program only at its first sound. Tests of the players link these directly.
if(UNIX AND NOT APPLE)
    set(ZAC_SOUND_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtMediaPlayer.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtMediaPlayer.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtSounds.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtSounds.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/WavProbe.cpp
    )
    set(ZAC_SOUND_MODULE_ENTRY ${CMAKE_CURRENT_LIST_DIR}/linux/SoundModuleEntry.cpp)
endif()

# The form in which the page fetcher (fetch/, a program of its own) answers, and the local socket
# a later start and the command line reach the clock by (POSIX sockets).
list(APPEND ZAC_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/PageFetch.cpp)
if(UNIX)
    list(APPEND ZAC_CORE_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/LocalSocket.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/UnixLocalSocket.cpp
    )
endif()
