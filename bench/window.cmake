# The window: start-up beside a bare window with the same ten combos, and opening a
# 32 MiB ROM in it.
qt_add_executable(bench_bare_window bare_window.cpp)
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets)

if(UNIX)
  add_executable(kestrel_window_startup_bench window_startup_bench.cpp)
  target_link_libraries(kestrel_window_startup_bench PRIVATE benchmark::benchmark)
  target_compile_definitions(kestrel_window_startup_bench PRIVATE
    KESTREL_PROGRAM="$<TARGET_FILE:kestrel>"
    KESTREL_BARE_WINDOW="$<TARGET_FILE:bench_bare_window>")
  set_target_properties(kestrel_window_startup_bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  add_dependencies(kestrel_window_startup_bench kestrel bench_bare_window)
endif()

if(TARGET kestrel_test_support)
  add_executable(kestrel_window_open_bench window_open_bench.cpp)
  target_link_libraries(kestrel_window_open_bench PRIVATE
    kestrel_ui kestrel_test_support benchmark::benchmark)
endif()
