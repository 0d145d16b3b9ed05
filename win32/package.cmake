# The Windows package: a zip with Lu.exe, lu-console.exe, a read-me and the licence, and, where
# NSIS is installed, an installer that shows the licence, adds a Start-menu entry and registers
# its uninstaller in Settings > Apps. The programs are stripped; the texts have CR LF line ends.

# README.txt with the version filled in; LICENSE.txt: Lu's licence, then the notices of the
# compiler's runtime that the static link builds into both programs.
configure_file(README-windows.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE lu_licence)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/runtime-notices.txt lu_runtime_notices)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
                                                               runtime-notices.txt)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
     CONTENT "${lu_licence}\n\n${lu_runtime_notices}" @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
        DESTINATION .)

set(CPACK_PACKAGE_NAME lu)
set(CPACK_PACKAGE_VENDOR "the Lu authors")  # the Publisher in Settings > Apps
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Solve a system of linear equations by LU factorisation")
set(CPACK_PACKAGE_FILE_NAME lu-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Lu)
# One key for every version, so that a new version's installer finds the old one to remove.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Lu)
set(CPACK_PACKAGE_EXECUTABLES Lu Lu)  # the Start-menu entry: Lu.exe, named "Lu"
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)  # the licence page
set(CPACK_VERBATIM_VARIABLES ON)  # the NSIS commands below reach the script as written here
set(CPACK_STRIP_FILES ON)  # no debug sections (the static runtime brings its own)
# The same bytes whatever the builder's umask, clock and user: fixed modes and times in the staged
# files, and the zip made again without CPack's owner ids.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/reproducible_staging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/reproducible_zip.cmake)
set(CPACK_GENERATOR ZIP)
find_program(LU_MAKENSIS makensis)
if(LU_MAKENSIS)
  list(APPEND CPACK_GENERATOR NSIS)
  # A 64-bit installer for the 64-bit programs, into the 64-bit program folder, with the
  # version information of the programs.
  set(version ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  string(JOIN "\n" CPACK_NSIS_DEFINES
    "Target amd64-unicode"
    # No file times in the installer (CPack writes some of its files at packaging time), so that
    # it is the same bytes on every build; installed files get the time of their installation.
    "SetDateSave off"
    # The last page offers to start Lu and to show the read-me.
    "!define MUI_FINISHPAGE_SHOWREADME \"$INSTDIR\\README.txt\""
    "VIProductVersion ${version}"
    "VIFileVersion ${version}"
    "VIAddVersionKey /LANG=1033 ProductName Lu"
    "VIAddVersionKey /LANG=1033 CompanyName \"${CPACK_PACKAGE_VENDOR}\""
    "VIAddVersionKey /LANG=1033 LegalCopyright \"Copyright (c) 2026 the Lu authors, MIT licence\""
    "VIAddVersionKey /LANG=1033 FileDescription \"Lu ${PROJECT_VERSION} installer\""
    "VIAddVersionKey /LANG=1033 FileVersion ${PROJECT_VERSION}"
    "VIAddVersionKey /LANG=1033 ProductVersion ${PROJECT_VERSION}")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_DISPLAY_NAME Lu)
  set(CPACK_NSIS_PACKAGE_NAME Lu)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_MUI_FINISHPAGE_RUN Lu.exe)
  set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/lu.ico)
  set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/lu.ico)
  # The uninstall key (CPack writes DisplayName, DisplayVersion, Publisher, UninstallString,
  # DisplayIcon, Contact): also where it is, how to remove it silently, and its size.
  set(CPACK_NSIS_INSTALLED_ICON_NAME Lu.exe)
  set(CPACK_NSIS_CONTACT "Lu developers <lu@lusolver.org>")
  set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lu")
  string(JOIN "\n" CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "WriteRegStr SHCTX \"${uninstall_key}\" \"InstallLocation\" \"$INSTDIR\""
    "WriteRegStr SHCTX \"${uninstall_key}\" \"QuietUninstallString\" \"$\\\"$INSTDIR\\Uninstall.exe$\\\" /S\""
    # CPack writes these two as texts; Settings > Apps reads numbers.
    "WriteRegDWORD SHCTX \"${uninstall_key}\" \"NoModify\" 1"
    "WriteRegDWORD SHCTX \"${uninstall_key}\" \"NoRepair\" 1"
    "SectionGetSize 0 $0"  # the one section's files, in KiB
    "WriteRegDWORD SHCTX \"${uninstall_key}\" \"EstimatedSize\" $0")
  # An uninstaller removes the uninstall key, the vendor key and the Start-menu entries only
  # while the key names its own folder: an older install's uninstaller left behind never takes
  # them from a newer install elsewhere.
  string(JOIN "\n" CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "StrCpy $OWN_ENTRY 0"
    "ReadRegStr $0 SHCTX \"${uninstall_key}\" \"InstallLocation\""
    "StrCmp $0 $INSTDIR 0 +2"
    "StrCpy $OWN_ENTRY 1")
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  include(${CMAKE_CURRENT_SOURCE_DIR}/nsis_template.cmake)
endif()
include(CPack)
