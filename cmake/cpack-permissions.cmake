# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) on the staged files before it packs
# them. The staged directories are made under the packager's umask, and the
# package would keep, say, 0700 from a umask of 077; Debian wants 0755.
# (Files are fine: install() gives them 0644, and 0755 to the programs.)
file(CHMOD_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
