# The About window and the Readme command; the installation tree.
if(TARGET kestrel_strings)
  qt_add_executable(about_test about_test.cpp)
  target_link_libraries(about_test PRIVATE kestrel_about kestrel_strings Qt6::Test)
  target_compile_definitions(about_test PRIVATE KESTREL_VERSION="${PROJECT_VERSION}")
  add_test(NAME about_test COMMAND about_test)
  set_tests_properties(about_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# Installs the whole build, so it needs the programs built first (ctest runs after the build).
qt_add_executable(install_test install_test.cpp)
target_link_libraries(install_test PRIVATE Qt6::Core Qt6::Test)
target_compile_definitions(install_test PRIVATE
  KESTREL_CMAKE_COMMAND="${CMAKE_COMMAND}" KESTREL_BUILD_DIR="${CMAKE_BINARY_DIR}")
add_test(NAME install_test COMMAND install_test)
