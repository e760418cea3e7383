# The command line and the session bus: reading the command line, the commands the running clock
# answers and the lists it prints need no window; the bus object and the client need Qt D-Bus.
list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ClockCommandLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClockListing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClockService.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandTimes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocketCommands.cpp
)

# The adaptor is generated from the interface's introspection XML, the one description of it.
set(ZAC_BUS_ADAPTOR_SOURCES)
qt_add_dbus_adaptor(ZAC_BUS_ADAPTOR_SOURCES ${CMAKE_CURRENT_LIST_DIR}/org.zorvane.AlarmClock1.xml
                    remote/ClockBusObject.h zac::ClockBusObject alarmclock1adaptor AlarmClock1Adaptor)
list(APPEND ZAC_GUI_SOURCES
    ${ZAC_BUS_ADAPTOR_SOURCES}
    ${CMAKE_CURRENT_LIST_DIR}/ClockBusObject.cpp
)
