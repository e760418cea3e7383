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
