# The string table and the form localiser (kestrel_strings).
#
# The table is one Qt Linguist file per language, id-based (the message id is the string
# number). lrelease leaves out unfinished messages, which is how a language marks a
# number that has no text. There is deliberately no lupdate target: no source file
# names the ids, so lupdate would mark every message vanished.
#
# The .qm files are embedded with qt_add_resources. On a static library Qt builds the
# resource into its own object library and links those objects into every executable
# that links kestrel_strings, so the resource initialiser cannot be dropped from the
# archive; test_strings checks that the table is there.
add_library(kestrel_strings STATIC strings.cpp strings.h)
target_include_directories(kestrel_strings PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrel_strings PUBLIC Qt6::Widgets)
set_target_properties(kestrel_strings PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

set(kestrel_ts_dir ${PROJECT_SOURCE_DIR}/resources/translations)
qt_add_lrelease(kestrel_strings
  TS_FILES
    ${kestrel_ts_dir}/kestrel_en.ts
    ${kestrel_ts_dir}/kestrel_de.ts
    ${kestrel_ts_dir}/kestrel_fr.ts
    ${kestrel_ts_dir}/kestrel_it.ts
    ${kestrel_ts_dir}/kestrel_es.ts
    ${kestrel_ts_dir}/kestrel_nl.ts
  OPTIONS -idbased -nounfinished -silent
  QM_FILES_OUTPUT_VARIABLE kestrel_qm_files)
qt_add_resources(kestrel_strings kestrel_translations
  PREFIX /i18n
  BASE ${CMAKE_CURRENT_BINARY_DIR}
  FILES ${kestrel_qm_files})
