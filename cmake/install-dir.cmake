# Included by the install scripts. Sets the variable named by out to where
# dir (relative to the install prefix, or absolute) is at install time, under
# DESTDIR, so that what is made there follows --prefix and DESTDIR.
function(dialogues_install_dir dir out)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "$ENV{DESTDIR}${dir}" PARENT_SCOPE)
    else()
        set(${out} "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()
