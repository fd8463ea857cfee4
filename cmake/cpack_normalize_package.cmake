# Run by cpack once the packages are written. A .deb is an ar archive whose members' modes cpack
# takes from the files it wrote them from, which the umask set: they are made 644, as dpkg-deb
# makes them.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        execute_process(COMMAND perl ${CMAKE_CURRENT_LIST_DIR}/ar_member_modes.pl ${package}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
