# The core's speed beside raw system calls doing the same file accesses.
add_executable(kestrel_core_bench core_bench.cpp)
target_link_libraries(kestrel_core_bench PRIVATE kestrel_core benchmark::benchmark)
set_target_properties(kestrel_core_bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
