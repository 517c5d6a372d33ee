# Installed like a desktop game, and packaged for Debian by CPack: the binary in games/, its data
# beside it under share/, a menu entry, icons, AppStream metainfo, a manual page, the copyright and
# the changelog. The binary finds the data relative to itself (platform/core/asset_folder.cpp).
include(GNUInstallDirs)

set(QB_MAINTAINER "Qi Burst developers <qiburst@users.noreply.github.io>" CACHE STRING
  "the package's maintainer: a name and a mail address")
set(QB_INSTALL_GAMEDIR games CACHE STRING "the folder under the prefix that holds the binary")
set(QB_HOMEPAGE "https://qiburst.github.io/")
# Where the package installs; the manual page names the package's data folder.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The metainfo's screenshots: docs/screens of the release, as the project's page publishes them.
set(QB_SCREENS_URL "${QB_HOMEPAGE}${PROJECT_VERSION}/screens")

# The files made from the version, the maintainer and the game's own help.
set(QB_PACKAGE_FILES "${CMAKE_BINARY_DIR}/package")
set(QB_METAINFO "${QB_PACKAGE_FILES}/io.github.qiburst.QiBurst.metainfo.xml")
configure_file(assets/desktop/io.github.qiburst.QiBurst.metainfo.xml.in "${QB_METAINFO}" @ONLY)
configure_file(packaging/copyright "${QB_PACKAGE_FILES}/copyright" @ONLY)
find_program(QB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_command(OUTPUT "${QB_PACKAGE_FILES}/changelog.gz"
  COMMAND ${QB_PYTHON} -B "${CMAKE_SOURCE_DIR}/tools/package/changelog.py" "${QB_METAINFO}"
    ${PROJECT_NAME} "${QB_MAINTAINER}" "${QB_PACKAGE_FILES}/changelog.gz"
  DEPENDS "${QB_METAINFO}" "${CMAKE_SOURCE_DIR}/tools/package/changelog.py"
  COMMENT "Writing the changelog from the metainfo's releases" VERBATIM)
add_custom_command(OUTPUT "${QB_PACKAGE_FILES}/qiburst.6.gz"
  COMMAND ${QB_PYTHON} -B "${CMAKE_SOURCE_DIR}/tools/package/man_page.py" $<TARGET_FILE:qiburst>
    "${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/qiburst/assets"
    "${QB_PACKAGE_FILES}/qiburst.6.gz"
  DEPENDS qiburst "${CMAKE_SOURCE_DIR}/tools/package/man_page.py"
  COMMENT "Writing the manual page from qiburst --help" VERBATIM)
add_custom_target(qb_package_files ALL
  DEPENDS "${QB_PACKAGE_FILES}/changelog.gz" "${QB_PACKAGE_FILES}/qiburst.6.gz")

# Folders as a package holds them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS qiburst RUNTIME DESTINATION ${QB_INSTALL_GAMEDIR})
install(DIRECTORY assets/skeletons DESTINATION ${CMAKE_INSTALL_DATADIR}/qiburst/assets)
install(FILES assets/desktop/qiburst.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/desktop/qiburst.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(px 48 64 128 256)
  install(FILES assets/desktop/qiburst_${px}.png RENAME qiburst.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps)
endforeach()
install(FILES "${QB_METAINFO}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${QB_PACKAGE_FILES}/qiburst.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${QB_PACKAGE_FILES}/copyright" "${QB_PACKAGE_FILES}/changelog.gz"
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_CONTACT "${QB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait martial-arts arcade game")
# Written in lines of a length the package's control file keeps.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Sect fighters pour in from both edges of a small arena. Hold the joystick to"
  "gather your inner energy; let go with a full gauge and an energy wave bursts"
  "around the hero, striking everything it covers."
  ""
  "Clear level after level, face a sect master every tenth level, bank inner"
  "energy and secret manuals at the camp between runs and spend them on"
  "permanent training. Plays with a mouse or touch screen, the keyboard or a"
  "gamepad. All text in the game is Traditional Chinese.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QB_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The CJK font is found through fontconfig at run time, and SDL_image is loaded for screenshots
# only, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, libsdl2-image-2.0-0")
# The packaged binary is stripped; its symbols go to the qiburst-dbgsym package beside it.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/mend_dbgsym.cmake")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The writers of the manual page and the changelog, each test file one test.
if(QB_TESTS)
  file(GLOB QB_PACKAGE_TESTS CONFIGURE_DEPENDS tests/package/*_test.py)
  foreach(test ${QB_PACKAGE_TESTS})
    get_filename_component(name ${test} NAME_WE)
    string(REGEX REPLACE "_test$" "" name ${name})
    add_test(NAME package.${name} COMMAND ${QB_PYTHON} -B ${test})
  endforeach()
endif()
