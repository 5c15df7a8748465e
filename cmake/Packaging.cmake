# What `cmake --install` puts where, and the packages CPack makes of it: on Linux a .deb
# (its dependencies worked out from the binaries) and a .tar.gz; on Windows an NSIS
# installer (see docs/windows.md).
include(GNUInstallDirs)

set(KESTROVE_HOMEPAGE "https://kestrove.org/")
set(KESTROVE_SUMMARY "customised UK airspace files for glider pilots")
set(docs "${CMAKE_INSTALL_DATADIR}/doc/kestrove")
set(staged "${CMAKE_BINARY_DIR}/packaging")

install(TARGETS kestrove-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(KESTROVE_BUILD_UI)
    install(TARGETS kestrove RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES "${CMAKE_SOURCE_DIR}/data/KestroveDataSource.sua"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrove)
install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/LICENCE" DESTINATION ${docs})

if(WIN32)
    include(cmake/WindowsInstaller.cmake)
    return()
endif()

# The menu entry, the software centres' description and the icon, all under the one id.
if(KESTROVE_BUILD_UI)
    configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/kestrove.desktop.in"
                   "${staged}/${KESTROVE_APP_ID}.desktop" @ONLY)
    configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/kestrove.metainfo.xml.in"
                   "${staged}/${KESTROVE_APP_ID}.metainfo.xml" @ONLY)
    install(FILES "${staged}/${KESTROVE_APP_ID}.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${staged}/${KESTROVE_APP_ID}.metainfo.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    set(icons "${CMAKE_SOURCE_DIR}/packaging/icons")
    install(FILES "${icons}/${KESTROVE_APP_ID}.svg"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size 48 128 256)
        install(FILES "${icons}/${KESTROVE_APP_ID}-${size}.png"
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${KESTROVE_APP_ID}.png)
    endforeach()
endif()

# Manual pages made from each program's --help, compressed as Debian keeps them.
find_program(HELP2MAN help2man)
if(HELP2MAN AND NOT CMAKE_CROSSCOMPILING)
    set(man "${CMAKE_SOURCE_DIR}/packaging/man")
    set(pages)
    set(programs kestrove-cli)
    if(KESTROVE_BUILD_UI)
        list(APPEND programs kestrove)
    endif()
    foreach(program IN LISTS programs)
        set(page "${staged}/${program}.1")
        add_custom_command(OUTPUT "${page}.gz"
            COMMAND "${HELP2MAN}" --no-info --no-discard-stderr "--name=${KESTROVE_SUMMARY}"
                    "--include=${man}/${program}.h2m" "--include=${man}/files.h2m"
                    "--output=${page}" "$<TARGET_FILE:${program}>"
            COMMAND gzip -9nf "${page}"
            DEPENDS ${program} "${man}/${program}.h2m" "${man}/files.h2m"
            COMMENT "Writing the manual page of ${program}")
        list(APPEND pages "${page}.gz")
    endforeach()
    add_custom_target(manual-pages ALL DEPENDS ${pages})
    install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(STATUS "help2man not found: no manual pages (Debian package help2man)")
endif()

# Debian's doc folder holds the licence as its copyright file too, and a changelog.
file(READ "${CMAKE_SOURCE_DIR}/LICENCE" licence)
string(REGEX REPLACE "\n$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/copyright.in" "${staged}/copyright" @ONLY)
install(FILES "${staged}/copyright" DESTINATION ${docs})
execute_process(COMMAND env LC_ALL=C date -u -R -d "${KESTROVE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE KESTROVE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/changelog.in" "${staged}/changelog" @ONLY)
add_custom_command(OUTPUT "${staged}/changelog.gz"
    COMMAND gzip -9nkf "${staged}/changelog"
    DEPENDS "${staged}/changelog")
add_custom_target(changelog ALL DEPENDS "${staged}/changelog.gz")
install(FILES "${staged}/changelog.gz" DESTINATION ${docs})

set(CPACK_PACKAGE_NAME kestrove)
set(CPACK_PACKAGE_VENDOR "The Kestrove developers")
set(CPACK_PACKAGE_CONTACT "The Kestrove developers <developers@kestrove.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${KESTROVE_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION
    "From one master airspace file in the TNP (SUA) text format, Kestrove\n"
    "keeps or drops the groups of airspace a pilot chooses (wave boxes,\n"
    "Letters of Agreement, radio advisory areas, gliding sites, ATZs, MATZs\n"
    "and more), applies a latitude band, a height cap and a home club, and\n"
    "writes the result for a flight computer in one of five TNP and OpenAir\n"
    "formats. A window, kestrove, and a batch front end, kestrove-cli.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KESTROVE_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENCE")
set(CPACK_RESOURCE_FILE_README "${CMAKE_SOURCE_DIR}/README.md")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_SOURCE_DIR}/cmake/CPackPerGenerator.cmake")
include(CPack)
