cmake_minimum_required(VERSION 3.25)

# Lays out a small tree of headers like src/ and tools/, adds one including file per case, and runs the
# suite's include check on it: the check must pass or name the breach as it should.

set(headers
  src/platform/text/cp932.h
  src/common/core/units.h
  src/report/core/writer.h
  src/drawing/core/plot.h
  src/dovrane/data/project.h
  src/dovrane/calc/calc_input.h
  src/pelmarin/data/project.h
  src/halvren/app/shell.h
  src/halvren/data/records.h
  tools/batch-common/batch_arguments.h
  tools/halvren-batch/calc_json.h
  tools/pelmarin-batch/import_command.h)

# case | including file | what it includes | expected: pass, or a pattern the failure must show
set(cases
  "a family reaching down|src/pelmarin/data/x.cpp|common/core/units.h|pass"
  "a header beside its includer|src/dovrane/calc/x.cpp|calc_input.h|pass"
  "a system or Qt header|src/common/core/x.cpp|QString|pass"
  "the import reading Dovrane's data|src/pelmarin/import/x.cpp|dovrane/data/project.h|pass"
  "a batch tool using the shared batch folder|tools/halvren-batch/x.cpp|batch_arguments.h|pass"
  "a family reaching another|src/pelmarin/data/x.cpp|dovrane/calc/calc_input.h|src/pelmarin/data/x.cpp includes src/dovrane/calc/calc_input.h: pelmarin and dovrane are neighbours"
  "the exception kept to the import|src/pelmarin/data/x.h|dovrane/data/project.h|src/pelmarin/data/x.h includes src/dovrane/data/project.h"
  "a lower layer reaching up|src/common/core/x.h|report/core/writer.h|a lower layer \\(common\\) reaches up to report"
  "neighbours of one rank|src/report/core/x.cpp|drawing/core/plot.h|report and drawing are neighbours"
  "the shared batch folder reaching a family|tools/batch-common/x.cpp|halvren/app/shell.h|tools/batch-common/x.cpp includes src/halvren/app/shell.h"
  "one batch tool reaching another's folder|tools/halvren-batch/x.cpp|import_command.h|includes tools/pelmarin-batch/import_command.h: halvren and pelmarin"
  "an include written with spaces|src/platform/text/x.cpp|#  include \"common/core/units.h\"|platform\\) reaches up to common"
  "a project header in angle brackets reaching down|src/pelmarin/data/x.cpp|#include <common/core/units.h>|pass"
  "a project header in angle brackets reaching another family|src/pelmarin/data/x.cpp|#include <halvren/data/records.h>|src/pelmarin/data/x.cpp includes src/halvren/data/records.h: pelmarin and halvren are neighbours"
  "another batch tool's header in angle brackets|tools/halvren-batch/x.cpp|#include <import_command.h>|includes tools/pelmarin-batch/import_command.h: halvren and pelmarin")

set(tree ${WORK_DIR}/tree)
set(failures "")
foreach(entry ${cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 what)
  list(GET parts 1 file)
  list(GET parts 2 include)
  list(GET parts 3 expected)
  file(REMOVE_RECURSE ${tree})
  foreach(header ${headers})
    file(WRITE ${tree}/${header} "#pragma once\n")
  endforeach()
  if(NOT include MATCHES "include")
    set(include "#include \"${include}\"")
  endif()
  file(WRITE ${tree}/${file} "#pragma once\n${include}\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSUITE_ROOT=${tree} -P ${SUITE_ROOT}/cmake/check_includes.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "pass")
    if(NOT rc EQUAL 0)
      list(APPEND failures "${what}: the check refused the tree:\n${err}")
    endif()
  elseif(rc EQUAL 0)
    list(APPEND failures "${what}: the check let it pass")
  elseif(NOT err MATCHES "Layer order broken by includes" OR NOT err MATCHES "${expected}")
    list(APPEND failures "${what}: the check failed without naming the breach:\n${err}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "include check: all cases as expected")
