# The build for 64-bit Windows (the windows preset cross-builds it with MinGW-w64 and runs its
# tests under Wine): finds or builds the static Qt, links one static exe per program, and carries
# Qt's Italian texts. The one place that tells a cross build from one on Windows itself: the rest
# of the tree tests WIN32 for the platform and VORNALT_UNDER_WINE for what only Wine runs.

set(VORNALT_QT_WINDOWS "" CACHE PATH
    "Prefix of a static Qt 6 for Windows; empty: scripts/build-qt-windows builds one or reuses it")
if(VORNALT_QT_WINDOWS)
    set(qtPrefix ${VORNALT_QT_WINDOWS})
elseif(CMAKE_CROSSCOMPILING)
    # Takes minutes only the first time on a machine; later it prints the cached prefix.
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-qt-windows
        OUTPUT_VARIABLE qtPrefix OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
else()
    message(FATAL_ERROR "Give the prefix of a static Qt 6 for Windows: -DVORNALT_QT_WINDOWS=...")
endif()
message(STATUS "Qt for Windows: ${qtPrefix}")
list(APPEND CMAKE_FIND_ROOT_PATH ${qtPrefix})
list(APPEND CMAKE_PREFIX_PATH ${qtPrefix})
set(VORNALT_QT_WINDOWS_LICENSES ${qtPrefix}/licenses)

# Nothing but Windows' own DLLs is loaded: libgcc, libstdc++ and winpthread are linked in.
add_link_options(-static)
# Drops the parts of Qt the program never reaches.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections $<$<CONFIG:Release,MinSizeRel>:-s>)

# Qt's own Italian texts (message box buttons, the fields' context menu): on Linux Qt's installed
# translations give them; a Windows program carries Debian's copy, and a qt.conf among its
# resources, where Qt looks first, sets Qt's translations path (QLibraryInfo::TranslationsPath)
# to it. A function, so that the exe and the window's translation test carry the same.
function(vornalt_carry_qt_italian target)
    set(qtConf ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf)
    set(qtItalian /usr/share/qt6/translations/qtbase_it.qm)
    if(NOT EXISTS ${qtItalian})
        message(FATAL_ERROR "${qtItalian} is missing: ./scripts/install-deps")
    endif()
    set_source_files_properties(${qtConf} PROPERTIES QT_RESOURCE_ALIAS qt/etc/qt.conf)
    set_source_files_properties(${qtItalian} PROPERTIES QT_RESOURCE_ALIAS i18n/qtbase_it.qm)
    qt_add_resources(${target} qt_italian PREFIX / FILES ${qtConf} ${qtItalian})
endfunction()

# Cross-built here: moc, rcc and uic are the build machine's own, GoogleTest is built from
# Debian's sources with the cross compiler, and the tests run under Wine.
set(VORNALT_UNDER_WINE ${CMAKE_CROSSCOMPILING})
if(VORNALT_UNDER_WINE)
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

    # One file, since gtest_discover_tests takes the emulator's first word only; its Wine prefix
    # lives in the build folder.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-run CONTENT [[#!/bin/sh
exec "@PROJECT_SOURCE_DIR@/scripts/wine-run" --prefix "@CMAKE_BINARY_DIR@/wine" "$@"
]] @ONLY)
    file(CHMOD ${CMAKE_BINARY_DIR}/wine-run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

    # The core's tests are built from Debian's GoogleTest sources with the cross compiler.
    if(BUILD_TESTING)
        set(INSTALL_GTEST OFF)
        set(BUILD_GMOCK OFF)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest
                         EXCLUDE_FROM_ALL SYSTEM)
        include(GoogleTest)
    endif()
endif()
