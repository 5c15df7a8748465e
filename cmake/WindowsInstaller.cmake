# The Windows installer, made by CPack with NSIS: the programs, the Qt libraries and plugins
# that windeployqt puts beside kestrove.exe, a Start-menu entry and the icon. The recipe
# (an MSVC build with Qt 6) is docs/windows.md.
if(KESTROVE_BUILD_UI)
    find_package(Qt6 REQUIRED COMPONENTS Core)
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
include(CPack)
