# The Debian package: `cpack --config build/<preset>/CPackConfig.cmake` (scripts/package.sh
# does it for a release build) makes parlour_<version>_<arch>.deb from what `cmake --install`
# puts in place, under /usr. Its library dependencies come from the program itself
# (dpkg-shlibdeps); the counter's lettering needs a scalable font, which the package names.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlour)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three mind-reading card tricks")
set(CPACK_PACKAGE_DESCRIPTION
    "Parlour is a card-magic game for one player. You keep a card in mind, follow the\n\
instructions, and the game finds it: the three-row trick with 27 cards, the six-card\n\
illusion, and the grid trick with sixteen cards. Every picture and sound is drawn and\n\
synthesised by the game's own generator.")
set(CPACK_PACKAGE_CONTACT "parlour maintainers <maintainers@parlour.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2_mixer is loaded when the sound device opens, not linked, so the library scan misses it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0 (>= 2.6.0)")

include(CPack)
