cmake_minimum_required(VERSION 3.25)

# Configures a small tree of libraries laid out like src/ once per case, with the suite's own
# suite_library and suite_check_layers, and checks that the configure step passes or fails as it should.

set(tree ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${tree}/dummy.cpp "int fixtureSymbol() { return 0; }\n")

# name | folder | links every case has (comma-separated)
set(libraries
  "platform_base|src/platform/base|"
  "common_core|src/common/core|platform_base"
  "report_core|src/report/core|common_core"
  "drawing_core|src/drawing/core|common_core"
  "dovrane_data|src/dovrane/data|common_core"
  "dovrane_calc|src/dovrane/calc|dovrane_data"
  "halvren_app|src/halvren/app|report_core,drawing_core"
  "pelmarin_import|src/pelmarin/import|dovrane_data,common_core"
  "pelmarin_app|src/pelmarin/app|pelmarin_import,drawing_core"
  "halvren_batch_json|tools/halvren-batch|halvren_app"
  "batch_outputs|tools/batch-common|report_core")

set(top "cmake_minimum_required(VERSION 3.25)\nproject(LayerFixture NONE)\n")
string(APPEND top "include(${SUITE_ROOT}/cmake/Suite.cmake)\n")
foreach(entry ${libraries})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 folder)
  list(GET parts 2 links)
  string(REPLACE "," " " links "${links}")
  file(WRITE ${tree}/${folder}/CMakeLists.txt
    "suite_library(${name} SOURCES ${tree}/dummy.cpp LIBS ${links} \${EXTRA_${name}})\n")
  string(APPEND top "add_subdirectory(${folder})\n")
endforeach()
# No compiler is needed to judge the links: the configure step stops once the check has run.
string(APPEND top "suite_check_layers()\nmessage(FATAL_ERROR \"fixture: the layers hold\")\n")
file(WRITE ${tree}/CMakeLists.txt "${top}")

# case | extra link "from=to" | expected: pass, or a pattern the failure must show
set(cases
  "the layered tree||pass"
  "a lower layer reaching up|common_core=report_core|common_core \\(src/common/core\\) links report_core"
  "neighbours of one rank|report_core=drawing_core|report and drawing are neighbours"
  "one family linking another|halvren_app=dovrane_data|halvren_app .* links dovrane_data"
  "the import reaching past the data|pelmarin_import=dovrane_calc|pelmarin_import .* links dovrane_calc"
  "a shared tool reaching a family|batch_outputs=halvren_app|batch_outputs .* links halvren_app")

set(failures "")
set(index 0)
foreach(entry ${cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 what)
  list(GET parts 1 extra)
  list(GET parts 2 expected)
  set(args "")
  if(extra)
    string(REPLACE "=" ";" pair "${extra}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    set(args "-DEXTRA_${from}=${to}")
  endif()
  math(EXPR index "${index} + 1")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK_DIR}/case${index} -G ${GENERATOR} ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "pass")
    if(NOT err MATCHES "fixture: the layers hold" OR err MATCHES "Layer order broken")
      list(APPEND failures "${what}: the check refused the tree:\n${err}")
    endif()
  elseif(err MATCHES "fixture: the layers hold")
    list(APPEND failures "${what}: the check let it pass")
  elseif(NOT err MATCHES "Layer order broken" OR NOT err MATCHES "${expected}")
    list(APPEND failures "${what}: the configure failed without naming the breach:\n${err}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "layer check: all cases as expected")
