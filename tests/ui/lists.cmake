add_executable(test_name_lists test_name_lists.cpp)
target_link_libraries(test_name_lists PRIVATE kestrel_lists GTest::gtest_main)
set_target_properties(test_name_lists PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
gtest_discover_tests(test_name_lists)
