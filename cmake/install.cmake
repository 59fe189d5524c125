# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# What `cmake --install` puts on a desktop machine: the two programs, the
# desktop entry, the icon, the AppStream metainfo, the manual pages and the
# package's copyright and changelog; then the Debian package built from them
# (cmake/package.cmake). The files themselves live in packaging/.
include(GNUInstallDirs)

set(TESSAREL_APP_ID org.tessarel_rezona.Tessarel)
set(TESSAREL_MAINTAINER "The Tessarel_Rezona developers <tessarel-rezona@users.noreply.example>")
# The date of this build (SOURCE_DATE_EPOCH when set) for the metainfo's
# release and the changelog entry.
string(TIMESTAMP TESSAREL_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP TESSAREL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(packaged ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS tessarel-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tessarel)
  install(TARGETS tessarel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  target_compile_definitions(tessarel PRIVATE TESSAREL_APP_ID="${TESSAREL_APP_ID}")
  install(FILES ${packaging}/${TESSAREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${packaging}/${TESSAREL_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  configure_file(${packaging}/${TESSAREL_APP_ID}.metainfo.xml ${packaged}/${TESSAREL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${packaged}/${TESSAREL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Manual pages and the changelog are installed compressed, as Debian wants them.
set(compressed)
foreach(page IN ITEMS tessarel.1 tessarel-batch.1 changelog)
  configure_file(${packaging}/${page} ${packaged}/${page} @ONLY)
  add_custom_command(
    OUTPUT ${packaged}/${page}.gz
    COMMAND gzip -9 -n -c ${packaged}/${page} > ${packaged}/${page}.gz
    DEPENDS ${packaged}/${page}
    COMMENT "Compressing ${page}")
  list(APPEND compressed ${packaged}/${page}.gz)
endforeach()
add_custom_target(tessarel_packaging_files ALL DEPENDS ${compressed})

if(TARGET tessarel)
  install(FILES ${packaged}/tessarel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${packaged}/tessarel-batch.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/copyright ${packaged}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tessarel)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
