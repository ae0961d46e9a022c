# The layer order, read by the build's link check (Suite.cmake) and by the include check
# (check_includes.cmake), so that both judge by one table.
#
# Every folder sits in a layer:
#   platform (src/platform) < common (src/common) < report, drawing (src/report, src/drawing)
#   < the program families (src/<program>, tools/<program>-batch).
# A folder reaches its own area and the layers below it, never a layer above nor a neighbour of its own
# rank: report and drawing stay apart, and one program family never reaches another. The tools' shared
# folders (tools/batch-common, tools/mkdatafile) sit between report/drawing and the families.

# "PATTERN RANK [AREA]", first match wins; without AREA the pattern's first group names the area.
set(SUITE_LAYERS
  "^src/(platform)(/|$) 0"
  "^src/(common)(/|$) 10"
  "^src/(report|drawing)(/|$) 20"
  "^src/([^/]+)(/|$) 30"
  "^tools/([a-z]+)-batch(/|$) 30"
  "^tools/[^/]+(/|$) 25 tools")

# The reaches across families that are allowed, as "from>to" folders (each with what lies below it).
set(SUITE_LAYER_EXCEPTIONS
  # Pelmarin imports the results of Dovrane's data files: its import reading reaches Dovrane's data
  # library and nothing else of Dovrane's.
  "src/pelmarin/import>src/dovrane/data")

# suite_layer_of(FOLDER RANK_OUT AREA_OUT): the layer of a folder relative to the project root; rank
# -1 when the folder is outside the layered tree (tests, benchmarks).
function(suite_layer_of folder rank_out area_out)
  set(rank -1)
  set(area "")
  foreach(layer ${SUITE_LAYERS})
    separate_arguments(parts UNIX_COMMAND "${layer}")
    list(GET parts 0 pattern)
    if(folder MATCHES "${pattern}")
      list(GET parts 1 rank)
      list(LENGTH parts count)
      if(count GREATER 2)
        list(GET parts 2 area)
      else()
        set(area ${CMAKE_MATCH_1})
      endif()
      break()
    endif()
  endforeach()
  set(${rank_out} ${rank} PARENT_SCOPE)
  set(${area_out} ${area} PARENT_SCOPE)
endfunction()

function(_suite_layer_excepted from_folder to_folder out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(exception ${SUITE_LAYER_EXCEPTIONS})
    string(REPLACE ">" ";" pair "${exception}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    if("${from_folder}/" MATCHES "^${from}/" AND "${to_folder}/" MATCHES "^${to}/")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# suite_layer_breach(FROM_FOLDER TO_FOLDER OUT): OUT is empty when FROM_FOLDER may reach TO_FOLDER,
# else why not.
function(suite_layer_breach from_folder to_folder out)
  set(${out} "" PARENT_SCOPE)
  suite_layer_of("${from_folder}" from_rank from_area)
  suite_layer_of("${to_folder}" to_rank to_area)
  if(from_rank LESS 0 OR to_rank LESS 0 OR from_area STREQUAL to_area OR to_rank LESS from_rank)
    return()
  endif()
  _suite_layer_excepted("${from_folder}" "${to_folder}" excepted)
  if(excepted)
    return()
  endif()
  if(to_rank GREATER from_rank)
    set(${out} "a lower layer (${from_area}) reaches up to ${to_area}" PARENT_SCOPE)
  else()
    set(${out} "${from_area} and ${to_area} are neighbours of one layer and stay apart" PARENT_SCOPE)
  endif()
endfunction()
