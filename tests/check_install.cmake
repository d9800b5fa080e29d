# Installs the build into a fresh temporary prefix and checks that the tree holds what
# a desktop needs: the program, the user guide, the menu entry and the icons.
# Called with -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(expected
    bin/ambon
    bin/ambon-start
    share/doc/ambon/index.html
    share/applications/ambon.desktop
    share/icons/hicolor/scalable/apps/ambon.svg
    share/icons/hicolor/48x48/apps/ambon.png
    share/icons/hicolor/256x256/apps/ambon.png)
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "missing from the installed tree: ${path}")
  endif()
endforeach()
foreach(program ambon ambon-start)
  execute_process(COMMAND test -x "${PREFIX}/bin/${program}" RESULT_VARIABLE not_executable)
  if(NOT not_executable EQUAL 0)
    message(FATAL_ERROR "bin/${program} is not executable")
  endif()
endforeach()

# The menu entry starts the installed program and names the installed icon.
file(READ "${PREFIX}/share/applications/ambon.desktop" entry)
foreach(line "Exec=ambon-start" "Icon=ambon" "Type=Application")
  string(FIND "${entry}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "ambon.desktop lacks ${line}")
  endif()
endforeach()

# The installed program runs (a mode that needs no display) and finds nothing missing.
execute_process(COMMAND "${PREFIX}/bin/ambon" --help RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed ambon --help failed (${result}): ${errors}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
