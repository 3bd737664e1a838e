# The Debian package, made by CPack from the install rules (cmake/install.cmake):
#
#   bash scripts/dev package      ->  build/pebbrix_<version>_amd64.deb
#
# The libraries it needs are found by dpkg-shlibdeps from the programs themselves; only what the
# programs load at run time without linking it (Qt's Polish translations, the platform plugins
# beyond X11) is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pebbrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed with the prefix /usr into a staging root (DESTDIR), so that the desktop entry, which
# names the launcher by its full path, names /usr/bin/pebbrix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_CONTACT "The Pebbrix developers <pebbrix@users.noreply.github.com>")
set(CPACK_STRIP_FILES ON)
# The launchers go to /usr/games, as Debian wants for its games section; the programs lose the
# compilers' notes; lintian's overrides go in (packaging/lintian-overrides).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian_games.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # pebbrix_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/postrm)
# The synopsis, then the long description: English, then Polish. CPack indents the lines and
# marks the empty one as Debian's format wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[maze game with falling stones and diamonds, and a maze designer
Pebbrix is a tile-based maze game for one player. Dig through grass,
collect the diamonds the maze asks for and reach the exit door, while
stones and diamonds fall and roll, butterflies and devils walk along the
walls, bombs explode, lava spreads and a magic wall turns stones into
diamonds. The designer paints mazes of your own, checks them and asks a
solver whether they can be won. A collection of sample mazes comes with
the game, and pebbrix-cli runs, checks, draws and solves mazes without a
window.

Pebbrix to gra w labirynty z kafelków dla jednego gracza. Przekop się
przez trawę, zbierz tyle diamentów, ile wymaga labirynt, i dojdź do drzwi
wyjściowych, gdy kamienie i diamenty spadają i toczą się, motyle i diabły
chodzą wzdłuż ścian, bomby wybuchają, lawa się rozlewa, a magiczna ściana
zamienia kamienie w diamenty. Projektant maluje własne labirynty,
sprawdza je i pyta rozwiązywacza, czy da się je przejść. Z grą przychodzi
zbiór przykładowych labiryntów, a pebbrix-cli uruchamia, sprawdza,
rysuje i rozwiązuje labirynty bez okna.]=])

include(CPack)
