# Windows parts of the build, included by the top-level CMakeLists.txt when
# building for Windows: the executable's resources (icon and version
# information) and, for the program folder that `cmake --install` lays out,
# the runtime that must stand beside qvx-pnb.exe. windeployqt is not at hand
# in a cross build, so the files are installed by rule: the DLLs of the Qt
# modules the program links, the Windows platform plugin, the GIF reader for
# the pattern pictures, the Windows style, and the compiler's runtime DLLs.
# Printing on Windows needs no plugin: Qt6PrintSupport.dll talks to the
# printers itself.

enable_language(RC)

# One version number for the executable's version information, the zip and
# the installer: the project's, or QVX_VERSION_OVERRIDE (tools/windows.sh test
# builds an older installer that way, to test an upgrade). Windows Installer
# counts three numbers (major and minor below 256, patch below 65536);
# tools/windows.sh reads them from qvx-version.env in the build folder.
set(QVX_VERSION_OVERRIDE "" CACHE STRING "Version number to build instead of the project's (tests only)")
if(QVX_VERSION_OVERRIDE)
  set(QVX_VERSION ${QVX_VERSION_OVERRIDE})
  set(qvx_version_from "QVX_VERSION_OVERRIDE")
else()
  set(QVX_VERSION ${PROJECT_VERSION})
  set(qvx_version_from "project(QvxPnb VERSION ...) in ${CMAKE_SOURCE_DIR}/CMakeLists.txt")
endif()
if(NOT QVX_VERSION MATCHES "^([0-9]+)\\.([0-9]+)(\\.([0-9]+))?$")
  message(FATAL_ERROR "the version number '${QVX_VERSION}' (${qvx_version_from}) is not MAJOR.MINOR or MAJOR.MINOR.PATCH")
endif()
set(QVX_VERSION_MAJOR ${CMAKE_MATCH_1})
set(QVX_VERSION_MINOR ${CMAKE_MATCH_2})
set(QVX_VERSION_PATCH 0)
if(CMAKE_MATCH_4)
  set(QVX_VERSION_PATCH ${CMAKE_MATCH_4})
endif()
if(QVX_VERSION_MAJOR GREATER 255 OR QVX_VERSION_MINOR GREATER 255 OR QVX_VERSION_PATCH GREATER 65535)
  message(FATAL_ERROR "the version number '${QVX_VERSION}' (${qvx_version_from}) is too large for Windows Installer (255.255.65535 at most)")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/qvx-version.env CONTENT
     "QVX_VERSION=${QVX_VERSION}\nQVX_MSI_VERSION=${QVX_VERSION_MAJOR}.${QVX_VERSION_MINOR}.${QVX_VERSION_PATCH}\n")

set(QVX_WINDOWS_ICON ${CMAKE_CURRENT_LIST_DIR}/qvx-pnb.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/qvx-pnb.rc.in ${CMAKE_BINARY_DIR}/qvx-pnb.rc @ONLY)
target_sources(qvx-pnb PRIVATE ${CMAKE_BINARY_DIR}/qvx-pnb.rc)

# The Qt modules the program links (Test is for the test programs only);
# tools/windows.sh package checks that every DLL of Qt or of the compiler
# that the folder's files import is there.
foreach(module Core Gui Widgets PrintSupport)
  if(TARGET Qt6::${module})
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION ${QVX_INSTALL_DIR} COMPONENT runtime)
  endif()
endforeach()

# Plugin target, folder beside the executable; the style is optional (Qt
# falls back to its built-in Windows and Fusion styles without it).
foreach(entry QWindowsIntegrationPlugin:platforms QGifPlugin:imageformats
              QWindowsVistaStylePlugin:styles)
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 plugin)
  list(GET entry 1 folder)
  if(TARGET Qt6::${plugin})
    install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${QVX_INSTALL_DIR}/${folder}
            COMPONENT runtime)
  elseif(NOT plugin STREQUAL "QWindowsVistaStylePlugin")
    message(FATAL_ERROR "Qt for Windows has no ${plugin}; the program cannot run without it")
  endif()
endforeach()

# The MinGW-w64 runtime: C++ library, unwinder and POSIX threads.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  get_filename_component(path "${path}" REALPATH)
  install(FILES ${path} DESTINATION ${QVX_INSTALL_DIR} COMPONENT runtime)
endforeach()

# The installer's own part (tools/windows.sh package, the MSI): the tool that
# lays data\ and images\ out from the installer's pristine copy in shipped\
# the way the build does, and removes the unchanged ones on uninstall
# (tools/windows/qvx-data-setup.cpp). Standard C++ only, linked statically,
# no console window. It is not in the zip (component runtime only).
add_executable(qvx-data-setup ${CMAKE_CURRENT_LIST_DIR}/qvx-data-setup.cpp)
target_link_libraries(qvx-data-setup PRIVATE qvx_warnings)
target_link_options(qvx-data-setup PRIVATE -static)
set_target_properties(qvx-data-setup PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QVX_RUNTIME_DIR}
                      WIN32_EXECUTABLE ON)
install(TARGETS qvx-data-setup RUNTIME DESTINATION ${QVX_INSTALL_DIR} COMPONENT installer)
