# Reads the #include lines of every source below ROOT and fails, naming each offending line,
# when one breaks the folder layering:
#   platform/                      includes no game header (core/, sim/, ui/, staff/, names/, app/);
#   sim/, names/, staff's data     include no ui/ header, no panel or staff widget and no SDL;
#   core/                          includes no SDL, and no panel header outside the panel roster
#                                  (core/PanelIncludes.h, core/PanelRoster.h): it reaches the
#                                  interface through its hooks (core/CoreHooks.h);
#   panels (ui/, staff's *UI)      change no money, reputation or diamonds, and no double-speed
#                                  time or cool-down, themselves: they call the player actions
#                                  (sim/PlayerActions, staff/StaffActions).
# Staff's data are the staff/ sources other than its panels (*UI) and widgets (the charts and the
# attribute node).  Usage: cmake -DROOT=<tree> -P LayerCheck.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "LayerCheck: pass -DROOT=<source tree>")
endif()

set(_game_header "^(core|sim|ui|staff|names|app)/")
set(_staff_ui "^staff/([A-Za-z]*UI|LineChat|RadarMap|PeoAttrNode|StaffUiText)\\.(h|cpp)$")
set(_panel_header "^(ui/|core/PanelIncludes\\.h|staff/([A-Za-z]*UI|LineChat|RadarMap|PeoAttrNode)\\.h)")
set(_ui_header "^(ui/|staff/([A-Za-z]*UI|LineChat|RadarMap|PeoAttrNode)\\.h)")
set(_roster "^core/(PanelIncludes|PanelRoster)\\.h$")
set(_sdl "^SDL")
# A call of a money, reputation or diamond changer, or a write to one of those fields; the
# comment of a line is not read.
set(_changer "(^|[^A-Za-z0-9_])(AddMoney|SetMoney|DeductMoney|AddSW|SetSW|AddZhuanShi|SetZhuanShi|DeductZhuanShi|LingQuReward)[ \t]*\\(")
set(_field_write "(^|[^A-Za-z0-9_])(money|shengwang|zhuanshi)[ \t]*\\.[ \t]*(SetValue|AddValue|LimitValue)[ \t]*\\(")
# A call that changes the double-speed time or a cool-down.
set(_timer "(^|[^A-Za-z0-9_])(AddJiaSuTime|AddCd|SetCd)[ \t]*\\(")

file(GLOB_RECURSE _files RELATIVE ${ROOT} LIST_DIRECTORIES false
  ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/core/*.h ${ROOT}/core/*.cpp
  ${ROOT}/sim/*.h ${ROOT}/sim/*.cpp ${ROOT}/names/*.h ${ROOT}/names/*.cpp
  ${ROOT}/staff/*.h ${ROOT}/staff/*.cpp ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp)

set(_broken 0)
foreach(f IN LISTS _files)
  set(_rules "")
  if(f MATCHES "^platform/")
    set(_rules game)
  elseif(f MATCHES "^(sim|names)/")
    set(_rules ui sdl)
  elseif(f MATCHES "^staff/" AND NOT f MATCHES "${_staff_ui}")
    set(_rules ui sdl)
  elseif(f MATCHES "^staff/")
    set(_rules money)
  elseif(f MATCHES "^ui/")
    set(_rules money)
  elseif(f MATCHES "${_roster}")
    set(_rules sdl)
  elseif(f MATCHES "^core/")
    set(_rules sdl roster)
  endif()
  if(NOT _rules)
    continue()
  endif()
  if("money" IN_LIST _rules)
    # One list entry a line: the characters a CMake list reads specially are set aside first.
    file(READ ${ROOT}/${f} _text)
    string(REPLACE ";" "<semicolon>" _text "${_text}")
    string(REPLACE "[" "<open>" _text "${_text}")
    string(REPLACE "]" "<close>" _text "${_text}")
    string(REPLACE "\\" "<backslash>" _text "${_text}")
    string(REPLACE "\n" ";" _code "${_text}")
    set(_no 0)
    foreach(line IN LISTS _code)
      math(EXPR _no "${_no} + 1")
      string(REGEX REPLACE "//.*$" "" code "${line}")
      set(_why "")
      if(code MATCHES "${_changer}" OR code MATCHES "${_field_write}")
        set(_why "a panel changes the assets itself")
      elseif(code MATCHES "${_timer}")
        set(_why "a panel changes time or cool-downs itself")
      endif()
      if(_why)
        string(STRIP "${code}" code)
        string(REPLACE "<semicolon>" ";" code "${code}")
        string(REPLACE "<open>" "[" code "${code}")
        string(REPLACE "<close>" "]" code "${code}")
        string(REPLACE "<backslash>" "\\" code "${code}")
        message(NOTICE "${f}:${_no}: ${_why}: ${code}")
        math(EXPR _broken "${_broken} + 1")
      endif()
    endforeach()
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS _lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" inc "${line}")
    set(_why "")
    if("game" IN_LIST _rules AND inc MATCHES "${_game_header}")
      set(_why "platform/ includes a game header")
    elseif("ui" IN_LIST _rules AND inc MATCHES "${_panel_header}")
      set(_why "game data includes the interface")
    elseif("roster" IN_LIST _rules AND inc MATCHES "${_ui_header}")
      set(_why "core includes the interface outside the panel roster")
    elseif("sdl" IN_LIST _rules AND inc MATCHES "${_sdl}")
      set(_why "game code includes SDL")
    endif()
    if(_why)
      message(NOTICE "${f}: ${_why}: #include ${inc}")
      math(EXPR _broken "${_broken} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH _files _count)
if(_broken)
  message(FATAL_ERROR "${_broken} line(s) break the layering")
endif()
message(STATUS "layering holds in ${_count} sources")
