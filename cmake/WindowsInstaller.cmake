# The Windows installer and the portable zip, made by CPack (NSIS and ZIP): the programs, the
# sample, the README and the licence, a Start-menu entry with the icon and an uninstaller. A
# static Qt (the MinGW cross build, scripts/build-windows-qt) is inside kestrove.exe; a
# shared one (the MSVC recipe, docs/windows.md) is deployed beside it by windeployqt.
if(KESTROVE_BUILD_UI)
    find_package(Qt6 REQUIRED COMPONENTS Core)
    get_target_property(qtKind Qt6::Core TYPE)
    if(NOT qtKind STREQUAL "STATIC_LIBRARY")
        find_program(WINDEPLOYQT windeployqt HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
        if(NOT WINDEPLOYQT)
            message(FATAL_ERROR "windeployqt not found beside Qt ${Qt6_VERSION}; set WINDEPLOYQT")
        endif()
        # At install time, into the folder being installed (CPack's staging folder too).
        install(CODE "
            execute_process(
                COMMAND \"${WINDEPLOYQT}\" --release --no-translations --no-system-d3d-compiler
                        --no-opengl-sw \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kestrove.exe\"
                COMMAND_ERROR_IS_FATAL ANY)")
    endif()
endif()

set(CPACK_PACKAGE_NAME Kestrove)
set(CPACK_PACKAGE_VENDOR "The Kestrove developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${KESTROVE_SUMMARY}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KESTROVE_HOMEPAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kestrove)
# The installer's licence page takes a .txt file.
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_BINARY_DIR}/packaging/LICENCE.txt")
configure_file("${CMAKE_SOURCE_DIR}/LICENCE" "${CPACK_RESOURCE_FILE_LICENSE}" COPYONLY)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
set(CPACK_STRIP_FILES ON)
# The Start-menu entry: bin\kestrove.exe under the name Kestrove.
if(KESTROVE_BUILD_UI)
    set(CPACK_PACKAGE_EXECUTABLES kestrove Kestrove)
endif()
set(ico "${CMAKE_SOURCE_DIR}/packaging/icons/kestrove.ico")
set(CPACK_NSIS_MUI_ICON "${ico}")
set(CPACK_NSIS_MUI_UNIICON "${ico}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\kestrove.exe")
set(CPACK_NSIS_DISPLAY_NAME "Kestrove ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "Kestrove")
set(CPACK_NSIS_URL_INFO_ABOUT "${KESTROVE_HOMEPAGE}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for the 64-bit programs, into "Program Files" rather than its (x86) twin;
# Debian's nsis has the stub for it, and a 64-bit Wine runs it.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# What the program keeps per user goes with it: in the registry the last folder and the window
# places, in the user's data folder the copies of the masters the outputs were made from (the
# uninstaller's $APPDATA may be that of all users, %APPDATA% is the user's). The pilot's
# working folders and their files stay, the copy of the sample among them.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey HKCU \\\"Software\\\\Kestrove\\\"
  ExpandEnvStrings $R9 \\\"%APPDATA%\\\"
  RMDir /r \\\"$R9\\\\Kestrove\\\\Kestrove\\\\masters\\\"
  RMDir \\\"$R9\\\\Kestrove\\\\Kestrove\\\"
  RMDir \\\"$R9\\\\Kestrove\\\"")
# CPack's uninstaller removes the installer's key below the vendor's but leaves the vendor's
# own key, empty; these commands run after that removal.
set(CPACK_NSIS_DELETE_ICONS_EXTRA
    "DeleteRegKey /ifempty SHCTX \\\"Software\\\\${CPACK_PACKAGE_VENDOR}\\\"")
include(CPack)
