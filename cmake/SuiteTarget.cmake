# SPDX-License-Identifier: MIT
# Warnings, build-path mapping and sanitizer flags shared by every target of ours.
function(suite_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # Clang's pedantic mode counts QtTest's variadic macros (QSKIP, QTEST_APPLESS_MAIN) used with
  # no extra argument against our code; GCC does not.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Wno-gnu-zero-variadic-macro-arguments)
  endif()
  # The folders the suite is checked out and built in stay out of the binaries (__FILE__, debug
  # information, and the build id computed over both), so that a build elsewhere gives the same
  # bytes. The later map wins where the build folder lies inside the source folder.
  target_compile_options(${target} PRIVATE -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                                           -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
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

# Programs run when the suite is built write pictures into C++ headers
# (shared/controls/pixel_header.h), so that no program reads or draws them at start. In a cross
# build the emulator runs them. They are built without the sanitizers, which would report Qt's own
# allocations at their exit as leaks and stop the build.
function(suite_picture_program program)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS")
  add_executable(${program} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/shared/controls/pixel_header.cpp)
  target_include_directories(${program} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${program} PRIVATE ${ARG_LIBS})
  target_compile_options(${program} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# Runs such a program into a header that the target, made in the calling folder, includes:
#   suite_picture_header(frame_controls button_pictures.h make_button_pictures
#                        COMMENT "Drawing the buttons' pictures" [ARGS ...] [DEPENDS ...])
function(suite_picture_header target header program)
  cmake_parse_arguments(PARSE_ARGV 3 ARG "" "COMMENT" "ARGS;DEPENDS")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${header})
  add_custom_command(OUTPUT ${out} COMMAND ${program} ${out} ${ARG_ARGS}
                     DEPENDS ${program} ${ARG_DEPENDS} COMMENT "${ARG_COMMENT}" VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# A program: its main window as the library <namespace>::window (so the tests drive the very
# same code), and the executable made of main.cpp on top of it. Its SVG icon, rendered when the
# suite is built, goes into the window library's program_icon.h; the desktop files take the same
# SVG.
function(suite_program program)
  cmake_parse_arguments(ARG "" "NAMESPACE;ICON" "WINDOW_SOURCES" ${ARGN})
  suite_library(${ARG_NAMESPACE}_window ALIAS ${ARG_NAMESPACE}::window
                SOURCES ${ARG_WINDOW_SOURCES}
                LIBS ${ARG_NAMESPACE}::model frame::shell frame::controls)
  set(icon ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_ICON})
  suite_picture_header(${ARG_NAMESPACE}_window program_icon.h make_program_icon
                       COMMENT "Rendering ${program}'s icon" ARGS ${icon} DEPENDS ${icon})
  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${ARG_NAMESPACE}::window)
  set_property(TARGET ${program} PROPERTY SUITE_ICON ${icon})
  suite_target(${program})
  # suite_desktop_program hands the program's desktop facts to its window library.
  set_property(TARGET ${program} PROPERTY SUITE_WINDOW_LIBRARY ${ARG_NAMESPACE}_window)
endfunction()
