# Fails when a library includes a header of a library above it.  The order,
# lowest first: platform, kernel, section, junction, incline, shell.  The Qt
# binding (platform/qt) sits beside platform and may include it; nothing else
# includes platform/qt but the program's entry.
#   cmake -DROOT=<source dir> -P CheckLayers.cmake
set(layers platform kernel section junction incline shell)
set(failures "")
foreach(layer IN LISTS layers)
  list(FIND layers ${layer} rank)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${ROOT} ${f})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
      string(REGEX MATCH "^[^/]+" top "${inc}")
      list(FIND layers "${top}" incRank)
      if(incRank GREATER rank)
        list(APPEND failures "${rel} includes ${inc}")
      endif()
      if(inc MATCHES "^platform/qt/" AND NOT rel MATCHES "^platform/qt/" AND NOT rel MATCHES "^shell/app/")
        list(APPEND failures "${rel} includes ${inc} (the Qt binding)")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "includes against the library order:\n  ${text}")
endif()
message(STATUS "library order kept")

# --- The plan drawings take values, never controls ---------------------------
# The drawings of the plane junctions, the roadways and the inclined junctions
# read the design state, which the dialogs write; none of them includes a
# dialog's header, directly or through another header of the program, nor
# names a dialog's global.  VornTunl.h and VornArc.h declare the roadways'
# drawing classes together with their dialogs, so they are not counted as
# dialog headers; the global names keep the drawings off those dialogs.
set(plan_drawings
  junction/VornJCD.cpp junction/VornJCDCommand.cpp junction/VornJCDDims.cpp
  junction/VornJCDLayout.cpp junction/VornJCDPlan.cpp junction/VornJCDTables.cpp
  junction/VornJCDWidths.cpp junction/VornTunl.cpp junction/VornArc.cpp
  incline/VornXm.cpp incline/VornXmDims.cpp incline/VornXmLayout.cpp
  incline/VornXmPlan.cpp incline/VornXmProfile.cpp)
set(plan_dialog_headers junction/pmJCD.h junction/LargeSection.h incline/XmJcd.h)
set(plan_failures "")
set(plan_dialog_globals "gDlgPmJcd|gDlgXmjcd|gFrmARC|gDlgStTunnel|gDlgSupport")

# The program's headers rel includes, directly or through one another, into
# the variable named by out.
function(program_includes rel out)
  set(seen "")
  set(todo "${rel}")
  while(todo)
    list(POP_FRONT todo f)
    if(NOT EXISTS ${ROOT}/${f})
      continue()
    endif()
    file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
      list(FIND seen "${inc}" at)
      if(at EQUAL -1)
        list(APPEND seen ${inc})
        list(APPEND todo ${inc})
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

foreach(rel IN LISTS plan_drawings)
  if(NOT EXISTS ${ROOT}/${rel})
    list(APPEND plan_failures "${rel}, a plan drawing, is missing (update the list)")
    continue()
  endif()
  program_includes(${rel} incs)
  foreach(h IN LISTS plan_dialog_headers)
    list(FIND incs "${h}" at)
    if(NOT at EQUAL -1)
      list(APPEND plan_failures "${rel} (a plan drawing) includes the dialog header ${h}")
    endif()
  endforeach()
  file(STRINGS ${ROOT}/${rel} named REGEX "(^|[^A-Za-z0-9_])(${plan_dialog_globals})([^A-Za-z0-9_]|$)")
  foreach(line IN LISTS named)
    string(STRIP "${line}" line)
    list(APPEND plan_failures "${rel} (a plan drawing) names a dialog: ${line}")
  endforeach()
endforeach()

if(plan_failures)
  list(JOIN plan_failures "\n  " text)
  message(FATAL_ERROR "plan drawings that reach a dialog:\n  ${text}")
endif()
message(STATUS "plan drawings free of the dialogs")
