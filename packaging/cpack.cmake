# `cpack` in a build folder makes kestrel_<version>_<arch>.deb from the install rules.
# A project that takes Kestrel in with add_subdirectory packages itself.
if(NOT KESTREL_TOP_LEVEL)
  return()
endif()

set(CPACK_PACKAGE_NAME kestrel)
set(CPACK_PACKAGE_VENDOR "Kestrel developers")
set(CPACK_PACKAGE_CONTACT "Kestrel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Starter Pokémon editor for third-generation GBA ROMs")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrel opens a ROM image of Ruby, Sapphire, Emerald, FireRed or LeafGreen in one of
its six releases, identifies the exact build from the cartridge header, and lets you
change the three starter species, the starter's level and held item and the rival's
three Pokémon. Changes are written back in place, all or nothing, touching nothing
else. The command-line companion kestrel-cli does the same from scripts and writes
IPS and BPS patches.")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kestrel developers")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries come from dpkg-shlibdeps; Qt loads its platform plugin at run time,
  # which no library dependency names.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqt6svg6")
endif()

include(CPack)
