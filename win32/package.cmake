# The Windows package: a zip with Lu.exe, lu-console.exe and a short read-me, and, where NSIS is
# installed, an installer with a Start-menu entry and an uninstaller.
install(FILES README-windows.txt DESTINATION . RENAME README.txt)

set(CPACK_PACKAGE_NAME lu)
set(CPACK_PACKAGE_VENDOR "Lu developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Solve a system of linear equations by LU factorisation")
set(CPACK_PACKAGE_FILE_NAME lu-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Lu)
set(CPACK_PACKAGE_EXECUTABLES Lu Lu)  # the Start-menu entry: Lu.exe, named "Lu"
set(CPACK_GENERATOR ZIP)
find_program(LU_MAKENSIS makensis)
if(LU_MAKENSIS)
  list(APPEND CPACK_GENERATOR NSIS)
  # A 64-bit installer for the 64-bit programs, into the 64-bit program folder.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_DISPLAY_NAME Lu)
  set(CPACK_NSIS_PACKAGE_NAME Lu)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/lu.ico)
  set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/lu.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME Lu.exe)
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
endif()
include(CPack)
