# SPDX-FileCopyrightText: 2026 岚禾
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The suites built for Windows run under wine (tests/harness/run-under-wine), all in
# one wine prefix in the build tree and so one at a time.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine)
endif()
if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "run-under-wine$")
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --prefix ${PROJECT_BINARY_DIR}/wine --suite)
endif()

# A stand-in for explorer.exe that records how it was started. Windows looks
# for a program first in the starting program's folder, so the suite that
# starts explorer.exe lives beside it, in a folder of their own.
add_executable(recordexplorer ${CMAKE_CURRENT_LIST_DIR}/recordexplorer.cpp)
set_target_properties(recordexplorer PROPERTIES OUTPUT_NAME explorer
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/shell)
target_link_options(recordexplorer PRIVATE -municode)

# What the windows of another program say, for check-install-windows; at the
# top of the build, where that script finds it.
add_executable(windowtexts ${CMAKE_CURRENT_LIST_DIR}/windowtexts_win.cpp)
set_target_properties(windowtexts PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
  AUTOMOC OFF)
target_link_options(windowtexts PRIVATE -municode)

# The stand-in for UI Automation's core that records what it is told, in a
# folder of its own; run-under-wine puts it in the prefix's system32, where
# Qt loads it from, for the tests that name it.
add_library(uiautomationcore SHARED ${CMAKE_CURRENT_LIST_DIR}/uiautomationcore_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uiautomationcore.def)
set_target_properties(uiautomationcore PROPERTIES OUTPUT_NAME UIAutomationCore PREFIX ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/uiautomation AUTOMOC OFF)
target_link_libraries(uiautomationcore PRIVATE oleaut32)
target_link_options(uiautomationcore PRIVATE -static)

# A test on the windows platform with the recording stand-in in UI
# Automation's place.
function(dazhe_uiautomation_test test)
  add_dependencies(${test} uiautomationcore)
  dazhe_test_environment(${test} NO_PLATFORM
    DAZHE_WINE_NATIVE_DLLS=$<TARGET_FILE:uiautomationcore>)
endfunction()

function(dazhe_windows_tests)
  set_target_properties(tst_qtservices_win PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/shell)
  add_dependencies(tst_qtservices_win recordexplorer)
  # A static Qt links only the windows platform plugin by default.
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    if(target MATCHES "^tst_")
      qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
  endforeach()
  get_property(tests DIRECTORY PROPERTY TESTS)
  set_tests_properties(${tests} PROPERTIES RESOURCE_LOCK wineprefix TIMEOUT 300)
endfunction()
cmake_language(DEFER CALL dazhe_windows_tests)
