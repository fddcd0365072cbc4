# Toolchain for the `windows` preset: Kestrel cross-built for Windows x86_64 against the
# Qt that scripts/windows-qt builds, with GoogleTest built by scripts/windows-check.
# Both are looked for in KESTREL_WINDOWS_QT / KESTREL_WINDOWS_GTEST when set, else in
# ${XDG_CACHE_HOME:-$HOME/.cache}/kestrel.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(_kestrel_cache "$ENV{XDG_CACHE_HOME}/kestrel")
else()
  set(_kestrel_cache "$ENV{HOME}/.cache/kestrel")
endif()

if(DEFINED ENV{KESTREL_WINDOWS_QT})
  set(_kestrel_qt "$ENV{KESTREL_WINDOWS_QT}")
else()
  file(GLOB _kestrel_qt_stamps "${_kestrel_cache}/qt-*-mingw-w64/.kestrel-complete")
  list(SORT _kestrel_qt_stamps)
  list(POP_BACK _kestrel_qt_stamps _kestrel_qt)
  if(_kestrel_qt)
    get_filename_component(_kestrel_qt "${_kestrel_qt}" DIRECTORY)
  endif()
endif()
if(NOT _kestrel_qt OR NOT EXISTS "${_kestrel_qt}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "No Qt for Windows in ${_kestrel_cache}: run scripts/windows-qt first")
endif()

if(DEFINED ENV{KESTREL_WINDOWS_GTEST})
  set(_kestrel_gtest "$ENV{KESTREL_WINDOWS_GTEST}")
else()
  set(_kestrel_gtest "${_kestrel_cache}/googletest-mingw-w64")
endif()

set(KESTREL_WINDOWS_QT "${_kestrel_qt}" CACHE PATH "Qt for Windows that Kestrel is built against")
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")
include("${_kestrel_qt}/lib/cmake/Qt6/qt.toolchain.cmake")
list(APPEND CMAKE_FIND_ROOT_PATH "${_kestrel_gtest}")
