# cmake -DSUITE_ROOT=<tree> -P check_includes.cmake
# Every target has src/ as an include folder, so the compiler lets any file include any header; this
# holds the includes of src/ and tools/ to the layer order the links keep. An include is looked up as the
# compiler does: a quoted one beside the including file, then under src/, then in the tools' folders; one
# in angle brackets under src/ and in the tools' folders only. Headers found nowhere there (the system's,
# Qt's) are not judged.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

if(NOT SUITE_ROOT)
  message(FATAL_ERROR "check-layers: SUITE_ROOT is not set")
endif()

file(GLOB tool_folders LIST_DIRECTORIES true RELATIVE ${SUITE_ROOT} ${SUITE_ROOT}/tools/*)
file(GLOB_RECURSE sources RELATIVE ${SUITE_ROOT}
  ${SUITE_ROOT}/src/*.h ${SUITE_ROOT}/src/*.cpp ${SUITE_ROOT}/tools/*.h ${SUITE_ROOT}/tools/*.cpp)

set(breaches "")
foreach(source ${sources})
  get_filename_component(from_folder ${source} DIRECTORY)
  file(STRINGS ${SUITE_ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(bases ${from_folder} src ${tool_folders})
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      set(bases src ${tool_folders})
    else()
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    set(found "")
    foreach(base ${bases})
      if(EXISTS ${SUITE_ROOT}/${base}/${header})
        cmake_path(SET found NORMALIZE "${base}/${header}")
        break()
      endif()
    endforeach()
    if(NOT found)
      continue()
    endif()
    get_filename_component(to_folder ${found} DIRECTORY)
    suite_layer_breach("${from_folder}" "${to_folder}" why)
    if(why)
      list(APPEND breaches "${source} includes ${found}: ${why}")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "Layer order broken by includes:\n  ${text}")
endif()
message(STATUS "check-layers: the includes of ${count} files keep the layer order")
