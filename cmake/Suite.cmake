# Helpers that keep every target of the suite built the same way.

set(SUITE_WARNINGS -Wall -Wextra -Wpedantic)

# suite_library(NAME [CORE] SOURCES ... LIBS ...)
# CORE marks a target that must run headless: the configure step fails if it reaches Qt Widgets.
function(suite_library name)
  cmake_parse_arguments(ARG "CORE" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_CORE)
    set_property(GLOBAL APPEND PROPERTY SUITE_CORE_TARGETS ${name})
  endif()
  _suite_register_layered(${name})
endfunction()

# suite_program(NAME SOURCES ... LIBS ...)
function(suite_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  _suite_register_layered(${name})
endfunction()

# suite_module(NAME SOURCES ... LIBS ...): a module a program loads at run time, written beside the
# programs as NAME.so. It keeps its own copy of the static libraries it links: their symbols stay inside
# it, so that neither the module nor the program that loads it reaches the other's copy. Only what is
# marked for export (visibility "default") is seen from outside.
function(suite_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${SUITE_BIN_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL)
  _suite_register_layered(${name})
endfunction()

# suite_test(NAME [WIDGETS|PROGRAM|WINDOW_MANAGER] SOURCES ... LIBS ... [DEPENDS targets...])
# One GoogleTest executable is one ctest entry. Every test runs inside a Qt application object on the
# offscreen platform (a QApplication with WIDGETS, the programs' own common::ProgramApplication with
# PROGRAM, else a QGuiApplication). A WINDOW_MANAGER test runs in a QApplication on a real X server under
# openbox, as one entry per screen size (NAME_1366x768, NAME_1024x768).
function(suite_test name)
  cmake_parse_arguments(ARG "WIDGETS;PROGRAM;WINDOW_MANAGER" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(ARG_WINDOW_MANAGER)
    set(test_main suite_test_main_display)
  elseif(ARG_PROGRAM)
    set(test_main suite_test_main_program)
  elseif(ARG_WIDGETS)
    set(test_main suite_test_main_widgets)
  else()
    set(test_main suite_test_main_gui)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # A test's own code is built for debugging rather than speed (-Og after the build type's -O2): a third
  # less compile time, and the libraries under test keep their optimisation.
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS} -Og)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${test_main} GTest::gmock GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    SUITE_BIN_DIR="${SUITE_BIN_DIR}"
    SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SUITE_TEST_DATA_DIR="${CMAKE_BINARY_DIR}/testdata")
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  if(ARG_WINDOW_MANAGER)
    # Under openbox on an X server of each screen size a user has.
    foreach(screen 1366x768 1024x768)
      add_test(NAME ${name}_${screen}
        COMMAND xvfb-run -a -s "-screen 0 ${screen}x24" ${PROJECT_SOURCE_DIR}/tests/support/with-openbox
                $<TARGET_FILE:${name}>)
      set_tests_properties(${name}_${screen} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;LANG=C.UTF-8" TIMEOUT 300)
    endforeach()
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${SUITE_TEST_ENVIRONMENT}" TIMEOUT 600)
endfunction()
set(SUITE_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")

# suite_test_entry(NAME ENTRY FILTER LABEL): the tests of NAME's program that match the GoogleTest FILTER
# run as a ctest entry of their own, ENTRY labelled LABEL, and no longer in NAME's entry. For a slow part
# that waits on another program: it runs beside the rest, and `ctest -LE LABEL` leaves it out.
function(suite_test_entry name entry filter label)
  add_test(NAME ${entry} COMMAND ${name} --gtest_filter=${filter})
  set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${SUITE_TEST_ENVIRONMENT}" TIMEOUT 600 LABELS ${label})
  get_property(moved GLOBAL PROPERTY SUITE_TEST_MOVED_${name})
  list(APPEND moved ${filter})
  set_property(GLOBAL PROPERTY SUITE_TEST_MOVED_${name} ${moved})
  list(JOIN moved ":" excluded)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${SUITE_TEST_ENVIRONMENT};GTEST_FILTER=-${excluded}")
endfunction()

# suite_benchmark(NAME SOURCES ... LIBS ...): built with the project, run by hand.
function(suite_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
    ${PROJECT_SOURCE_DIR}/benchmarks)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE
    SUITE_BIN_DIR="${SUITE_BIN_DIR}"
    SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SUITE_TEST_DATA_DIR="${CMAKE_BINARY_DIR}/testdata")
endfunction()

# Adds every listed subfolder that exists, so that areas can grow one at a time.
function(suite_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

function(_suite_reaches_widgets target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt6?::Widgets$" OR current MATCHES "^Qt6?::PrintSupport$")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${current})
      get_target_property(aliased ${current} ALIASED_TARGET)
      if(aliased)
        list(APPEND queue ${aliased})
      endif()
      get_target_property(type ${current} TYPE)
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${current} LINK_LIBRARIES)
        if(links)
          list(APPEND queue ${links})
        endif()
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# A core target must stay headless; reaching Qt Widgets from one is a build error.
function(suite_check_core_targets)
  get_property(cores GLOBAL PROPERTY SUITE_CORE_TARGETS)
  foreach(t ${cores})
    _suite_reaches_widgets(${t} reaches)
    if(reaches)
      message(FATAL_ERROR "${t} is a headless core target but links Qt Widgets")
    endif()
  endforeach()
endfunction()

# --- Layer order -------------------------------------------------------------------------------------
# The table and the judgement live in Layers.cmake, shared with the include check (scripts/check-layers).
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

function(_suite_register_layered name)
  set_property(GLOBAL APPEND PROPERTY SUITE_LAYERED_TARGETS ${name})
  set_property(TARGET ${name} PROPERTY SUITE_DEFINED_IN ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Checks every direct link of every library and program; the layers below a target follow the same
# rule, so direct links are enough.
function(suite_check_layers)
  get_property(targets GLOBAL PROPERTY SUITE_LAYERED_TARGETS)
  set(breaches "")
  foreach(t ${targets})
    get_property(t_dir TARGET ${t} PROPERTY SUITE_DEFINED_IN)
    file(RELATIVE_PATH t_folder ${PROJECT_SOURCE_DIR} ${t_dir})
    get_target_property(links ${t} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(l ${links})
      if(NOT TARGET ${l})
        continue()
      endif()
      get_property(l_dir TARGET ${l} PROPERTY SUITE_DEFINED_IN)
      if(NOT l_dir)
        continue()
      endif()
      file(RELATIVE_PATH l_folder ${PROJECT_SOURCE_DIR} ${l_dir})
      suite_layer_breach("${t_folder}" "${l_folder}" why)
      if(why)
        list(APPEND breaches "${t} (${t_folder}) links ${l} (${l_folder}): ${why}")
      endif()
    endforeach()
  endforeach()
  if(breaches)
    list(JOIN breaches "\n  " text)
    message(FATAL_ERROR "Layer order broken:\n  ${text}")
  endif()
endfunction()
