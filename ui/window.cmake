# The editor window (kestrel_ui): frmMain, its layout table, the input rules, the
# messages and the open-dialog wrapper.
add_library(kestrel_ui STATIC
  frmMain.cpp frmMain.h
  main_layout.cpp main_layout.h
  input_rules.cpp input_rules.h
  list_combo.cpp list_combo.h
  messages.cpp messages.h
  kestrel_ui.h
  ${PROJECT_SOURCE_DIR}/app/clsCommonDialog.cpp
  ${PROJECT_SOURCE_DIR}/app/clsCommonDialog.h)
target_include_directories(kestrel_ui PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kestrel_ui PUBLIC
  kestrel_core kestrel_lists kestrel_strings kestrel_about kestrel_resources Qt6::Widgets)
