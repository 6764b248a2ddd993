# SPDX-License-Identifier: MIT
# Debian packages with CPack: one package per program (its install component), named after the
# installed program, so that each program installs and uninstalls on its own. Run after every
# suite_desktop_program() call.
get_property(suite_programs GLOBAL PROPERTY SUITE_DESKTOP_PROGRAMS)

suite_package_contact(CPACK_PACKAGE_CONTACT)
suite_home_host(suite_host "${SUITE_HOME_PAGE}")
set(CPACK_GENERATOR DEB)
suite_maker(CPACK_PACKAGE_VENDOR)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL ${suite_programs})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${suite_host}/")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# One commit gives the same bytes wherever and whenever it is packed: the packages' times come from
# the last commit (SuitePackageTime.cmake); the modes of their folders come from the install rules
# and those of the outer archive's members are set afterwards (SuitePackageModes.cmake), neither
# from the packer's umask. CPack itself writes the archives' members in order, owned by root.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/SuitePackageTime.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/SuitePackageModes.cmake)
set(CPACK_SUITE_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_SUITE_CHANGELOG ${PROJECT_SOURCE_DIR}/desktop/changelog.in)
# The libraries the binaries link come from dpkg-shlibdeps (Debian: dpkg-dev). What it cannot see:
# the fonts the windows ask for by name (Liberation Sans for every window, DejaVu Sans for the
# about dialog's title), and Qt's own translations, which give the context menus in the user's
# language. (The programs read no SVG: their icons are built in.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
# Qt's Wayland platform, without which a start on a Wayland-only desktop ends at once. Recommended,
# as Debian 13's Qt recommends it and Debian 12's does not: apt installs it by default, and where
# recommendations are left out the programs still run on X11 and through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

foreach(program IN LISTS suite_programs)
  string(TOUPPER ${program} upper)
  get_property(install_name GLOBAL PROPERTY SUITE_INSTALL_NAME_${program})
  get_property(summary GLOBAL PROPERTY SUITE_SUMMARY_${program})
  get_property(description GLOBAL PROPERTY SUITE_DESCRIPTION_${program})
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${install_name})
  set(CPACK_COMPONENT_${upper}_DESCRIPTION "${summary}\n${description}")
endforeach()

# Installing only copies what was built: neither "make install" nor CPack builds the whole tree
# first (with the tests, the package test would wait for a build of everything it is part of).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

include(CPack)
