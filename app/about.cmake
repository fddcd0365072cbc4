# The About window and the Readme command.
add_library(kestrel_about STATIC about.cpp about.h frmAbout.cpp frmAbout.h)
# "app/about.h": the folder itself must not be an include path, or its strings.h
# would hide the C library's <strings.h>.
target_include_directories(kestrel_about PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrel_about PUBLIC kestrel_strings kestrel_resources Qt6::Widgets)
# An installed program finds its Readme under the prefix it was built for.
target_compile_definitions(kestrel_about PRIVATE
  KESTREL_INSTALL_PREFIX="${CMAKE_INSTALL_PREFIX}")
