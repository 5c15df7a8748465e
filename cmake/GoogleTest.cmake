# GoogleTest for the suites: Debian's libgtest-dev on the build machine; for a cross build the
# same release built from Debian's source of it (package googletest, /usr/src/googletest), as
# the machine's libraries are for the machine only.
if(CMAKE_CROSSCOMPILING)
    if(NOT TARGET GTest::gtest)
        set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
    endif()
    # The test programs list their tests when ctest runs them, under the emulator (Wine) and
    # the environment of that run, not while building, which would start Wine in the user's
    # own prefix.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)
