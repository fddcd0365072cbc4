# What the cross build for Windows needs beyond its targets: every test and test
# discovery runs through <build>/wine-run, which gives Wine the Qt and MinGW runtime DLLs
# on its path, passes QT_* variables on the way Wine allows (WINEQT_*) and makes the
# prefix on first use.
#
# In the build tree kestrel.exe finds Qt's own translations where QLibraryInfo says, in
# the Qt it was built against; scripts/windows-bundle puts them, with a qt.conf that
# points there, beside kestrel.exe in the zip.

if(CMAKE_CROSSCOMPILING)
  # Runtime DLLs of the MinGW-w64 toolchain, for the wrapper and for the zip.
  set(KESTREL_WINDOWS_RUNTIME_DLLS)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE _dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(_dll "${_dll}" REALPATH)
    if(NOT EXISTS "${_dll}")
      message(FATAL_ERROR "The MinGW-w64 runtime ${dll} was not found")
    endif()
    list(APPEND KESTREL_WINDOWS_RUNTIME_DLLS "${_dll}")
  endforeach()
  set(KESTREL_WINDOWS_RUNTIME_DLLS "${KESTREL_WINDOWS_RUNTIME_DLLS}" CACHE INTERNAL "")

  find_program(KESTREL_WINE NAMES wine wine64)
  if(KESTREL_WINE)
    set(_wine_path "${KESTREL_WINDOWS_QT}/bin")
    foreach(dll IN LISTS KESTREL_WINDOWS_RUNTIME_DLLS)
      get_filename_component(_dir "${dll}" DIRECTORY)
      list(APPEND _wine_path "${_dir}")
    endforeach()
    list(REMOVE_DUPLICATES _wine_path)
    list(TRANSFORM _wine_path PREPEND "Z:")
    list(JOIN _wine_path ";" _wine_path)
    string(REPLACE "/" "\\" KESTREL_WINE_PATH "${_wine_path}")
    file(GLOB _tahoma /usr/share/wine/fonts/tahoma*.ttf)
    file(COPY ${_tahoma} DESTINATION "${PROJECT_BINARY_DIR}/offscreen-fonts")
    string(REPLACE "/" "\\" KESTREL_WINE_FONTS "Z:${PROJECT_BINARY_DIR}/offscreen-fonts")
    set(KESTREL_WINE_PREFIX "${PROJECT_BINARY_DIR}/wine")
    configure_file("${CMAKE_CURRENT_LIST_DIR}/wine-run.in" "${PROJECT_BINARY_DIR}/wine-run"
                   @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                   GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/wine-run")
  endif()
endif()

if(CMAKE_CROSSCOMPILING AND COMMAND gtest_discover_tests)
  # Listing a test program's tests starts it under Wine, which on a busy machine takes
  # longer than GoogleTest's five seconds.
  function(gtest_discover_tests target)
    _gtest_discover_tests(${target} ${ARGN} DISCOVERY_TIMEOUT 60)
  endfunction()
endif()
