# Script mode: fails when EXECUTABLE needs a Qt library of the desktop (Gui, Widgets, ...).
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${EXECUTABLE}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(library IN LISTS resolved unresolved)
  if(library MATCHES "libQt6(Gui|Widgets|Svg|OpenGL|WebEngine|Multimedia|PrintSupport)")
    message(FATAL_ERROR "${EXECUTABLE} needs ${library}")
  endif()
endforeach()
