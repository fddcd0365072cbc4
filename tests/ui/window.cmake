# The editor window, driven headless through its real controls.
add_executable(test_window test_window.cpp)
target_link_libraries(test_window PRIVATE kestrel_ui kestrel_test_support Qt6::Test)
set_target_properties(test_window PROPERTIES AUTOMOC ON)
add_test(NAME test_window COMMAND test_window)
set_tests_properties(test_window PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The program starts, shows its window and ends by itself.
add_test(NAME kestrel_starts COMMAND kestrel --quit-after-show)
set_tests_properties(kestrel_starts PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
  TIMEOUT 30)
