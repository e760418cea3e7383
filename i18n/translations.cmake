# The program's languages: English is the source text; German and French are translated in the
# Qt Linguist files here. `scripts/check-translations.sh --fix` (or the update_translations target)
# brings them up to date with every source of src/, and CI fails while they are not. The compiled
# .qm files go to translations/ in the application folder, where the program loads the one of the
# user's language at start.
set(ZAC_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/zac_de.ts ${CMAKE_CURRENT_LIST_DIR}/zac_fr.ts)
set_source_files_properties(${ZAC_TS_FILES} PROPERTIES OUTPUT_LOCATION ${ZAC_APP_DIR}/translations)
qt_add_lrelease(zac_gui TS_FILES ${ZAC_TS_FILES} QM_FILES_OUTPUT_VARIABLE ZAC_TRANSLATIONS)
add_custom_target(zac_translations ALL DEPENDS ${ZAC_TRANSLATIONS})
add_custom_target(update_translations COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-translations.sh --fix
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
