# SPDX-License-Identifier: MIT
# Warnings and sanitizer flags shared by every target of ours.
function(suite_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(SUITE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A QtTest executable registered with CTest; GUI tests run offscreen.
function(suite_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  suite_target(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# Adds each listed folder. A listed folder without a CMakeLists.txt stops the configuration:
# skipping it would drop its targets and tests from the build without a word.
function(suite_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "suite_subdirectories: ${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# A static library of ours with its namespaced alias, e.g.
#   suite_library(frame_text ALIAS frame::text SOURCES a.cpp b.cpp LIBS Qt6::Core)
# Includes are written from the project root ("shared/text/number_format.h").
function(suite_library target)
  cmake_parse_arguments(ARG "" "ALIAS" "SOURCES;LIBS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(${ARG_ALIAS} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  suite_target(${target})
endfunction()

# A program: its main window as the library <namespace>::window (so the tests drive the very
# same code), and the executable made of main.cpp and its resources on top of it.
function(suite_program program)
  cmake_parse_arguments(ARG "" "NAMESPACE" "WINDOW_SOURCES;RESOURCES" ${ARGN})
  suite_library(${ARG_NAMESPACE}_window ALIAS ${ARG_NAMESPACE}::window
                SOURCES ${ARG_WINDOW_SOURCES}
                LIBS ${ARG_NAMESPACE}::model frame::shell frame::controls)
  add_executable(${program} main.cpp ${ARG_RESOURCES})
  # Qt's libraries head the program's list of needed libraries, ahead of libxcb (only the display
  # check calls it): at start the dynamic linker looks up every symbol Qt's libraries import,
  # tens of thousands, through that list in its order, and each library ahead of the one that
  # holds a symbol costs a little for each.
  target_link_libraries(${program} PRIVATE "-Wl,--push-state,--no-as-needed"
                        "$<TARGET_LINKER_FILE:Qt6::Widgets>" "$<TARGET_LINKER_FILE:Qt6::Gui>"
                        "$<TARGET_LINKER_FILE:Qt6::Core>" "-Wl,--pop-state" ${ARG_NAMESPACE}::window)
  suite_target(${program})
  # suite_desktop_program hands the program's desktop facts to its window library.
  set_property(TARGET ${program} PROPERTY SUITE_WINDOW_LIBRARY ${ARG_NAMESPACE}_window)
endfunction()
