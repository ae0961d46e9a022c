cmake_minimum_required(VERSION 3.25)

# The batch programs start on the core libraries alone: the painting and document libraries belong to
# their modules. Reads the libraries each program asks the loader for (readelf -d) and fails on any of them.
# -DREADELF=… -DPROGRAMS=path;path;…

set(forbidden "Qt6Gui" "qpdf" "libzip")
set(failures "")
foreach(program ${PROGRAMS})
  execute_process(COMMAND ${READELF} -d ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(APPEND failures "${program}: readelf failed: ${err}")
    continue()
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[([^]\n]+)\\]" lines "${out}")
  if(NOT lines)
    list(APPEND failures "${program}: no NEEDED entries read")
  endif()
  foreach(line ${lines})
    foreach(name ${forbidden})
      if(line MATCHES "\\[[^]]*${name}[^]]*\\]")
        get_filename_component(base ${program} NAME)
        list(APPEND failures "${base} needs ${CMAKE_MATCH_0}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(JOIN forbidden ", " names)
message(STATUS "batch programs: none needs ${names}")
