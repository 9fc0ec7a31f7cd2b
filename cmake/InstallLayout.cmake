# Where `cmake --install` and the Debian package put things: the standard folders, the
# documentation under the package's name (unless -DCMAKE_INSTALL_DOCDIR names another).
if(NOT CMAKE_INSTALL_DOCDIR)
  set(CMAKE_INSTALL_DOCDIR share/doc/velmor)
endif()
include(GNUInstallDirs)

# The name under which the desktop knows the program: its desktop entry, icon and AppStream data.
set(VELMOR_APP_ID org.velmor.Velmor)
set(VELMOR_DESKTOP_ENTRY_DIR ${CMAKE_INSTALL_DATADIR}/applications)
