# cmake -DSUITE_ROOT=<tree> -P check_includes.cmake
# Every target has src/ as an include folder, so the compiler lets any file include any header; this
# holds the quoted includes of src/ and tools/ to the layer order the links keep. An include is looked
# up as the compiler does: beside the including file, then under src/, then in the tools' folders.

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
  file(STRINGS ${SUITE_ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    set(found "")
    foreach(base ${from_folder} src ${tool_folders})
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
