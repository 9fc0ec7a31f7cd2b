# `cpack -G DEB` in the build folder makes a Debian package of everything `cmake --install` puts in
# place, for /usr. Its dependencies are the shared libraries the programs load (found by
# dpkg-shlibdeps: the Qt 6 runtime libraries, not their -dev packages), the Qt platform plugins a
# window needs, and the fonts the printed report asks for.
set(VELMOR_PACKAGE_CONTACT "Velmor maintainers <maintainers@velmor.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VELMOR_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer for the SV62A and SV62B marine VHF radios")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmor reads the settings of an SV62A or SV62B marine VHF hand-held radio
over its programming cable, lets you edit its channels, channel groups, scan
and ATIS settings, writes them back into the radio, keeps them in settings
files (.vlm) and prints a settings report. The package also holds velmor-cli,
which does the same transfers from a shell, the radio simulator
velmor-radio-sim, and a udev rule that gives the KTU-42 programming cable to
the user at the desktop.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")
include(CPack)
