# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The Debian package of everything cmake/install.cmake installs, built by
# `cpack -G DEB` (scripts/package.sh). Its dependencies come from
# dpkg-shlibdeps, its version from the project's version.
set(CPACK_PACKAGE_NAME tessarel)
set(CPACK_PACKAGE_VENDOR "The Tessarel_Rezona developers")
set(CPACK_PACKAGE_CONTACT "${TESSAREL_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "total-station survey processing: tacheometric survey and resection")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program with a Russian user interface for surveyors who post-process\n"
    "the measurements of a total station. It computes the tacheometric survey (X, Y\n"
    "and H of every sighted point from an oriented station) and the single inverse\n"
    "resection (a station's X, Y and H from one mark and one reflector), normalises\n"
    "the user's plain-text catalog, field and task files, and delivers coordinate\n"
    "lists and printable statements into the catalog's folder.\n"
    "\n"
    "The tessarel-batch command runs the same commands headless from a script.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSAREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
