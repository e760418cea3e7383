# The program's languages: English is the source text; German and French are translated in the
# Qt Linguist files here (refresh them from the sources with `cmake --build <build> --target
# update_translations`). The compiled .qm files go to translations/ in the application folder,
# where the program loads the one of the user's language at start.
set(ZAC_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/zac_de.ts ${CMAKE_CURRENT_LIST_DIR}/zac_fr.ts)
set_source_files_properties(${ZAC_TS_FILES} PROPERTIES OUTPUT_LOCATION ${ZAC_APP_DIR}/translations)
qt_add_translations(zac_gui TS_FILES ${ZAC_TS_FILES} QM_FILES_OUTPUT_VARIABLE ZAC_TRANSLATIONS
                    SOURCES ${ZAC_CORE_SOURCES} ${ZAC_GUI_SOURCES} ${CMAKE_SOURCE_DIR}/src/main.cpp
                    LUPDATE_OPTIONS -no-obsolete -locations none)
add_custom_target(zac_translations ALL DEPENDS ${ZAC_TRANSLATIONS})
