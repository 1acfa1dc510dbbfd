# The Debian package: `cpack -G DEB` in the build tree makes telvor_<version>_<arch>.deb with
# everything that `cmake --install` puts below /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME telvor)
set(CPACK_PACKAGE_VENDOR Telvor2000)
set(CPACK_PACKAGE_CONTACT "Telvor2000 developers <telvor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn plane curves by placing their control points")
# Lines of the control file's long description.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Telvor2000 teaches plane curves: place up to 41 control points on a drawing"
  "area, edit them with the mouse and pick one of eight constructions (Lagrange"
  "and Newton interpolation, Bezier, natural C2 spline, cardinal spline,"
  "Beta-spline, B-spline of chosen degree, a chain of cubic Bezier pieces)."
  "The companion tool telvor-render draws the same pictures from the command line,"
  "and the Python module telvor gives the curves' samples as numpy arrays and the"
  "pictures to scripts and notebooks.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts are the window's stand-ins for the fonts of
# its design, and Qt's translations speak its dialogs in the window's language: no library link
# reveals them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-dejavu-core, fonts-liberation2, fonts-texgyre, qt6-translations-l10n")
if(TELVOR_PYTHON)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${TELVOR_PYTHON_RECOMMENDS}")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
