# Runs LayerCheck.cmake on the broken tree and fails unless it names exactly the lines of
# expected.txt, in order, and fails itself.  Usage: cmake -DCHECK=<LayerCheck.cmake>
# -DROOT=<broken tree> -DEXPECTED=<expected.txt> -P NamesEveryLine.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the layer check passed the broken tree:\n${out}${err}")
endif()
# The named lines are the check's notices: everything before its closing error.
string(FIND "${err}" "CMake Error" cut)
if(cut GREATER_EQUAL 0)
  string(SUBSTRING "${err}" 0 ${cut} named)
else()
  set(named "${err}")
endif()
string(STRIP "${named}" named)
file(READ ${EXPECTED} expected)
string(STRIP "${expected}" expected)
if(NOT named STREQUAL expected)
  message(FATAL_ERROR "the layer check named\n${named}\n\ninstead of\n${expected}")
endif()
if(NOT err MATCHES "line\\(s\\) break the layering")
  message(FATAL_ERROR "the layer check did not fail on its count:\n${err}")
endif()
message(STATUS "every broken line is named")
