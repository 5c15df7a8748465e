# Read by cpack for each package it makes.
if(CPACK_GENERATOR STREQUAL "TGZ")
    # The archive unpacks to a folder of its own with bin/ and share/ at its top.
    set(CPACK_PACKAGING_INSTALL_PREFIX "")
endif()
