# The species and item names (kestrel_lists). Standard C++ only: ui/ includes this
# file even when the window is not built, so that command-line tools can link it.
add_library(kestrel_lists STATIC name_lists.cpp name_lists.h)
target_include_directories(kestrel_lists PUBLIC ${PROJECT_SOURCE_DIR})
set_target_properties(kestrel_lists PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
