# Install step: the desktop entry that opens .top files in Topocraft and the MIME
# package that declares the type, under <prefix>/share. Run by `cmake --install`
# with TOPOCRAFT_DESKTOP_SOURCE and TOPOCRAFT_BINDIR set before it.

set(_program "${CMAKE_INSTALL_PREFIX}/${TOPOCRAFT_BINDIR}/topocraft")
# The path stands quoted in the Exec line: quote, backquote, dollar and backslash
# take a backslash, a percent sign is doubled, then every backslash is doubled
# again as desktop entry values want.
string(REPLACE "\\" "\\\\" _exec "${_program}")
string(REPLACE "\"" "\\\"" _exec "${_exec}")
string(REPLACE "`" "\\`" _exec "${_exec}")
string(REPLACE "$" "\\$" _exec "${_exec}")
string(REPLACE "%" "%%" _exec "${_exec}")
string(REPLACE "\\" "\\\\" _exec "${_exec}")
set(TOPOCRAFT_EXEC "${_exec}")

set(_staging "${CMAKE_CURRENT_BINARY_DIR}/topocraft-association")
configure_file("${TOPOCRAFT_DESKTOP_SOURCE}/topocraft.desktop.in" "${_staging}/topocraft.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${_staging}/topocraft.desktop")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/mime/packages" TYPE FILE
     FILES "${TOPOCRAFT_DESKTOP_SOURCE}/tesselt-top.xml")
