# Compares the environment variables the sources read with the README's "Environment variables"
# table, and fails naming each one that is read but not listed, or listed but never read.
# A read is `getenv("NAME")` (std::getenv, SDL_getenv) in app/, platform/, core/, sim/, ui/, staff/
# or names/; a getenv whose argument is not a literal name is refused, so every read stays visible
# here. A table row lists one or more `NAME`s in its first cell.
# Usage: cmake -DROOT=<tree> -P EnvTableCheck.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "EnvTableCheck: pass -DROOT=<source tree>")
endif()

file(GLOB_RECURSE _files RELATIVE ${ROOT} LIST_DIRECTORIES false
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/core/*.h ${ROOT}/core/*.cpp
  ${ROOT}/sim/*.h ${ROOT}/sim/*.cpp ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp ${ROOT}/staff/*.h ${ROOT}/staff/*.cpp
  ${ROOT}/names/*.h ${ROOT}/names/*.cpp)
list(SORT _files)

# The lines of a file as a list; the characters a CMake list reads specially (; [ ]) are kept as
# placeholders, put back only in the message.
function(read_lines file out)
  file(READ ${file} _text)
  string(REPLACE ";" "<sc>" _text "${_text}")
  string(REPLACE "[" "<lb>" _text "${_text}")
  string(REPLACE "]" "<rb>" _text "${_text}")
  string(REPLACE "\n" ";" _text "${_text}")
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

set(_problems "")
set(_read "")
foreach(f IN LISTS _files)
  read_lines(${ROOT}/${f} _lines)
  list(FILTER _lines INCLUDE REGEX "getenv[ \t]*\\(")
  foreach(line IN LISTS _lines)
    string(REGEX MATCHALL "getenv[ \t]*\\([^)]*\\)" _calls "${line}")
    foreach(call IN LISTS _calls)
      if(call MATCHES "getenv[ \t]*\\([ \t]*\"([A-Z_][A-Z0-9_]*)\"[ \t]*\\)")
        list(APPEND _read ${CMAKE_MATCH_1})
      else()
        string(STRIP "${line}" _shown)
        list(APPEND _problems "${f}: getenv without a literal name: ${_shown}")
      endif()
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _read)

# The table: the lines after the heading, up to the next heading.
read_lines(${ROOT}/README.md _readme)
set(_in 0)
set(_listed "")
foreach(line IN LISTS _readme)
  if(line MATCHES "^## ")
    if(line STREQUAL "## Environment variables")
      set(_in 1)
    else()
      set(_in 0)
    endif()
  elseif(_in AND line MATCHES "^\\|([^|]*)\\|")
    string(REGEX MATCHALL "`[A-Z_][A-Z0-9_]*`" _names "${CMAKE_MATCH_1}")
    foreach(n IN LISTS _names)
      string(REPLACE "`" "" n "${n}")
      list(APPEND _listed ${n})
    endforeach()
  endif()
endforeach()

foreach(n IN LISTS _read)
  if(NOT n IN_LIST _listed)
    list(APPEND _problems "README.md: ${n} is read by the code but not in the environment table")
  endif()
endforeach()
foreach(n IN LISTS _listed)
  if(NOT n IN_LIST _read)
    list(APPEND _problems "README.md: ${n} is in the environment table but the code never reads it")
  endif()
endforeach()

if(_problems)
  list(LENGTH _problems _count)
  list(JOIN _problems "\n" _text)
  string(REPLACE "<sc>" ";" _text "${_text}")
  string(REPLACE "<lb>" "[" _text "${_text}")
  string(REPLACE "<rb>" "]" _text "${_text}")
  message("${_text}")
  message(FATAL_ERROR "${_count} difference(s) between the code and the README's environment table")
endif()
