add_executable(test_strings test_strings.cpp)
target_link_libraries(test_strings PRIVATE kestrel_strings Qt6::Test)
set_target_properties(test_strings PROPERTIES AUTOMOC ON)
add_test(NAME test_strings COMMAND test_strings)
# The system language is read once per process, so each environment needs its own run.
add_test(NAME test_strings_system_language
         COMMAND test_strings systemLanguageFollowsTheEnvironment)
set_tests_properties(test_strings PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
set_tests_properties(test_strings_system_language PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;LC_ALL=;LC_MESSAGES=;LANG=de_DE.UTF-8;LANGUAGE=nl_BE:de_DE;KESTREL_EXPECTED_LANGUAGE=Dutch")
