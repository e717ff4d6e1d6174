# The Debian package, made by CPack from the install rules:
#   cmake --build build && cpack --config build/CPackConfig.cmake -B build/paquet
# gives build/paquet/rorur_<version>_<arch>.deb: the program, rorur-cli, the
# data file, the help, the menu entry, the icon, the AppStream metainfo and
# the manual pages, under /usr.  The libraries it needs are found by
# dpkg-shlibdeps; what Qt loads at run time (the platform plugin, the
# SQLite driver of the help) is named below.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rorur)
set(CPACK_PACKAGE_VENDOR "Équipe Rorur")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "conjugaison des verbes français et exercices")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Équipe Rorur <rorur@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps may look in the build tree for libraries of its own.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Rorur conjugue tous les verbes français (21 temps, 6 personnes, voix active,
passive et pronominale, auxiliaires avoir et être, formes affirmative,
négative, interrogative et interronégative, masculin et féminin,
orthographe rectifiée de 1990), retrouve l'infinitif, le mode, le temps,
la personne et la voix d'une forme conjuguée, et propose trois exercices
avec le diagnostic des réponses fausses.
.
Le paquet contient le programme de bureau (Qt 6), l'outil en ligne de
commande rorur-cli, le lexique et l'aide, tous en français.")
if(RORUR_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()
# Debian wants the licences in share/doc/<package>/copyright.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(CPack)
