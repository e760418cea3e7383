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
        ${CMAKE_CURRENT_LIST_DIR}/linux/EndSignals.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/EndSignals.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/HelperWakeAlarm.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/HelperWakeAlarm.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/LogindInhibitor.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/LogindInhibitor.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/LogindSleepWatcher.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/LogindSleepWatcher.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/LinuxLauncher.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/LinuxPower.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/LinuxPower.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/PlayedSound.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/PlayedSound.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/PlayerProcess.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/PlayerProcess.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/WavProbe.cpp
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

# The media player of the sound player program (play/, a program of its own): Qt Multimedia and
# what it loads (GStreamer, the sound server's client) never come into the clock. Its tests link it.
if(UNIX AND NOT APPLE)
    set(ZAC_SOUND_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtMediaPlayer.cpp
        ${CMAKE_CURRENT_LIST_DIR}/linux/QtMediaPlayer.h
    )
endif()

# The forms in which the page fetcher (fetch/) and the sound player (play/) answer, and the local socket
# a later start and the command line reach the clock by (POSIX sockets).
list(APPEND ZAC_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/PageFetch.cpp ${CMAKE_CURRENT_LIST_DIR}/SoundPlay.cpp)
if(UNIX)
    list(APPEND ZAC_CORE_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/LocalSocket.h
        ${CMAKE_CURRENT_LIST_DIR}/linux/UnixLocalSocket.cpp
    )
endif()
