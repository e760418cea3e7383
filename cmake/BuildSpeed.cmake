# What makes the build quick; see docs/testing.md ("Where the build's time goes").
#
# A compiler cache, where the machine has one (scripts/setup.sh installs ccache), makes a rebuild
# quick (-DCMAKE_CXX_COMPILER_LAUNCHER= turns it off); lld links the hundred test programs, each
# with the sanitizers and the debug information, in a third of the default linker's time
# (-DZAC_LLD=OFF turns it off).
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(ZAC_CCACHE ccache)
    if(ZAC_CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${ZAC_CCACHE})
    endif()
endif()
find_program(ZAC_LLD_PROGRAM ld.lld)
option(ZAC_LLD "Link with lld where it is installed" ON)
if(ZAC_LLD AND ZAC_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
endif()

# Precompiled headers: the Qt and standard headers nearly every file includes are parsed once per
# library (and once for all the tests) instead of once per file, which was half of each file's
# compile time. Only headers from outside the project are precompiled, so a change to the
# program's own headers rebuilds no more than before. -DZAC_PCH=OFF turns it off.
option(ZAC_PCH "Precompile the Qt and standard headers" ON)
set(ZAC_PCH_CORE <algorithm> <functional> <memory> <optional> <utility> <QByteArray> <QDateTime> <QDir> <QFile>
                 <QFileInfo> <QHash> <QList> <QLocale> <QObject> <QPointer> <QRegularExpression> <QString>
                 <QStringList> <QTimeZone> <QTimer> <QVariant>)
set(ZAC_PCH_GUI ${ZAC_PCH_CORE} <QApplication> <QComboBox> <QDBusConnection> <QDBusMessage> <QImage> <QKeyEvent>
                <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPixmap> <QScreen> <QWidget>)
set(ZAC_PCH_TEST <QProcess> <QSignalSpy> <QTemporaryDir> <QTest>)
if(ZAC_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    # ccache caches a compile that uses a precompiled header only when told these are safe: the
    # header is force-included with -include and its macros come from the command line. It hashes
    # every file a compile reads, the 140-200 MB header image too: its inode cache keeps each
    # file's hash by device, inode, size and change times, so the image is read once, not once per
    # file (a miss cost about 2.9 s more than the compile alone, now about 0.5 s).
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_INODECACHE=true ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# zac_precompile(<target> <header list variable>): the target's own precompiled header.
function(zac_precompile target headers)
    if(ZAC_PCH)
        target_precompile_headers(${target} PRIVATE ${${headers}})
    endif()
endfunction()
