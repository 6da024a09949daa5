# Run by cpack (CPACK_POST_BUILD_SCRIPTS) after each package it makes: writes
# SHA256SUMS beside the packages, in the form sha256sum -c reads, listing
# every package there. cpack runs this before it moves the new package out of
# its staging area, so that one is taken from there, the others from beside.
set(dir "${CPACK_PACKAGE_DIRECTORY}")
file(GLOB packages RELATIVE "${dir}" "${dir}/*.deb" "${dir}/*.tar.gz" "${dir}/*.zip")
foreach(new IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${new}" NAME)
    set(path_${name} "${new}")
    list(APPEND packages "${name}")
endforeach()
list(REMOVE_DUPLICATES packages)
list(SORT packages)
set(sums "")
foreach(name IN LISTS packages)
    if(NOT DEFINED path_${name})
        set(path_${name} "${dir}/${name}")
    endif()
    file(SHA256 "${path_${name}}" sum)
    string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE "${dir}/SHA256SUMS" "${sums}")
message(STATUS "Checksums: ${dir}/SHA256SUMS")
