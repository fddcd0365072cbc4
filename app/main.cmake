# The program: start-up, the language, the main window.
qt_add_executable(kestrel WIN32 main.cpp)
target_link_libraries(kestrel PRIVATE kestrel_ui)
target_compile_definitions(kestrel PRIVATE KESTREL_VERSION="${PROJECT_VERSION}")
set_target_properties(kestrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app)
install(TARGETS kestrel)
