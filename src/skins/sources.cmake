list(APPEND ZAC_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SkinTable.cpp
)
list(APPEND ZAC_GUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleChoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Artwork.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlRole.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FocusFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReadingOrder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClickLabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClickPress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CloseButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DropDown.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EdgeLine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldCaption.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NoteWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RequestControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinApplier.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowBorder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowPreamble.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinChooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimePicker.cpp
)

# The one list of artwork files (artwork.manifest), read here for the build's outputs
# (tools/skingen) and turned into a header for the skin table and skingen.
set(ZAC_ARTWORK_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/artwork.manifest)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZAC_ARTWORK_MANIFEST})
file(STRINGS ${ZAC_ARTWORK_MANIFEST} zac_manifest_lines REGEX "^[a-z]")
foreach(kind folder skin image sound)
    set(ZAC_ARTWORK_${kind}S)
endforeach()
foreach(line ${zac_manifest_lines})
    if(NOT line MATCHES "^(folder|skin|image|sound) +([^ ]+)$")
        message(FATAL_ERROR "artwork.manifest: cannot read \"${line}\"")
    endif()
    list(APPEND ZAC_ARTWORK_${CMAKE_MATCH_1}S ${CMAKE_MATCH_2})
endforeach()
foreach(kind folder skin image sound)
    string(TOUPPER ${kind} KIND)
    list(LENGTH ZAC_ARTWORK_${kind}S ZAC_ARTWORK_${KIND}_COUNT)
    set(items ${ZAC_ARTWORK_${kind}S})
    list(TRANSFORM items PREPEND "\"")
    list(TRANSFORM items APPEND "\"")
    list(JOIN items ", " ZAC_ARTWORK_${KIND}_ITEMS)
endforeach()
set(ZAC_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ArtworkManifest.h.in ${ZAC_GENERATED_DIR}/skins/ArtworkManifest.h @ONLY)
