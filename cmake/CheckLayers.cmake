# Fails when a library includes a header of a library above it.  The order,
# lowest first: platform, kernel, section, junction, incline, shell.  The Qt
# binding (platform/qt) sits beside platform and may include it; nothing else
# includes platform/qt but the program's entry.
#
# Fails too when a drawing reaches a dialog: drawings take values from the
# design state, which the dialogs write, never from controls.  No drawing
# file includes a dialog's header, directly or through other headers of the
# program, nor names a dialog's global.  The lists are below; a listed
# drawing file that is missing fails as well, so that a rename does not drop
# it unseen.
#   cmake -DROOT=<source dir> -P CheckLayers.cmake
# (DRAWING_FILES, DIALOG_HEADERS and DIALOG_GLOBALS, comma-separated, check
# other lists.)

cmake_policy(VERSION 3.20)

if(NOT DEFINED DRAWING_FILES)
  set(DRAWING_FILES
      # the section drawing classes
      section/VornSupt.h section/VornSupt.cpp section/VornSuptGeom.h section/VornSuptOutline.cpp
      section/VornSuptSupport.cpp section/VornSuptHoles.cpp section/VornSuptFacilities.cpp
      # the plane junctions and the roadways
      junction/VornJCD.cpp junction/VornJCDCommand.cpp junction/VornJCDDims.cpp
      junction/VornJCDLayout.cpp junction/VornJCDPlan.cpp junction/VornJCDTables.cpp
      junction/VornJCDWidths.cpp junction/VornTunl.cpp junction/VornArc.cpp
      # the inclined junctions
      incline/VornXm.cpp incline/VornXmDims.cpp incline/VornXmLayout.cpp
      incline/VornXmPlan.cpp incline/VornXmProfile.cpp
  )
endif()
# VornTunl.h declares the straight roadways' drawing classes together with
# their dialog, so it is not counted as a dialog header; the global names
# keep the drawings off that dialog.  The curve's dialog has its own header.
if(NOT DEFINED DIALOG_HEADERS)
  set(DIALOG_HEADERS
      section/suprtdlg.h      # the section design dialog
      section/SecCtrl.h       # its routines on controls
      junction/pmJCD.h        # the plane-junction dialog
      junction/LargeSection.h # its 大断面 page
      incline/XmJcd.h         # the inclined-junction dialog
      junction/VornArcDialog.h # the curve dialog
  )
endif()
if(NOT DEFINED DIALOG_GLOBALS)
  set(DIALOG_GLOBALS gDlgPmJcd gDlgXmjcd gFrmARC gDlgStTunnel gDlgSupport)
endif()
foreach(list DRAWING_FILES DIALOG_HEADERS DIALOG_GLOBALS)
  string(REPLACE "," ";" ${list} "${${list}}")
endforeach()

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

# The program's headers a file includes (as written, relative to ROOT).
function(program_includes file out)
  set(found "")
  if(EXISTS ${ROOT}/${file})
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
      if(EXISTS ${ROOT}/${inc})
        list(APPEND found ${inc})
      endif()
    endforeach()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

list(JOIN DIALOG_GLOBALS "|" globals)
foreach(drawing IN LISTS DRAWING_FILES)
  if(NOT EXISTS ${ROOT}/${drawing})
    list(APPEND failures "${drawing} is listed as a drawing file but does not exist")
    continue()
  endif()
  # Breadth first through the headers, each with the chain that reached it.
  set(queue ${drawing})
  set(seen ${drawing})
  set(chain_${drawing} "")
  while(queue)
    list(POP_FRONT queue file)
    program_includes(${file} incs)
    foreach(inc IN LISTS incs)
      if(inc IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${inc})
      if(chain_${file})
        set(chain_${inc} "${chain_${file}} -> ${file}")
      else()
        set(chain_${inc} "${file}")
      endif()
      if(inc IN_LIST DIALOG_HEADERS)
        if(file STREQUAL drawing)
          list(APPEND failures "${drawing} includes the dialog header ${inc}")
        else()
          string(REPLACE "${drawing} -> " "" through "${chain_${inc}}")
          list(APPEND failures "${drawing} includes the dialog header ${inc} (through ${through})")
        endif()
      else()
        list(APPEND queue ${inc})
      endif()
    endforeach()
  endwhile()
  if(globals)
    file(STRINGS ${ROOT}/${drawing} named REGEX "(^|[^A-Za-z0-9_])(${globals})([^A-Za-z0-9_]|$)")
    foreach(line IN LISTS named)
      string(STRIP "${line}" line)
      list(APPEND failures "${drawing} names a dialog: ${line}")
    endforeach()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "includes against the library order, or drawings that reach a dialog:\n  ${text}")
endif()
message(STATUS "library order kept; the drawings reach no dialog")
