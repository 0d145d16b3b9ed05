# CPack's NSIS script template with these changes, written into the build folder where CPack
# looks for templates first:
# - the installer, having run an earlier install's uninstaller in place (which cannot remove
#   itself while it runs), removes that uninstaller and the then empty folder, so that an install
#   into another folder leaves nothing of the earlier one behind;
# - an uninstall key whose uninstaller is gone (the install folder deleted by hand) is stale: the
#   installer drops it, with the vendor key and the Start-menu entries it names, and installs;
#   a silent install is never held by a box;
# - the pages and boxes are in Portuguese or English, as the system's language is;
# - the uninstaller removes the uninstall key, the vendor key and the Start-menu entries only where
#   $OWN_ENTRY (set by CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS) says they are its install's.
set(template_in ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
set(template_dir ${CMAKE_CURRENT_BINARY_DIR}/cpack-templates)
file(READ ${template_in} template)

# lu_replace_once(TEXT REPLACEMENT): TEXT must occur in the template exactly once.
function(lu_replace_once text replacement)
  string(FIND "${template}" "${text}" first)
  string(FIND "${template}" "${text}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "${template_in}: not exactly one '${text}'")
  endif()
  string(REPLACE "${text}" "${replacement}" template "${template}")
  set(template "${template}" PARENT_SCOPE)
endfunction()

set(key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@")
set(vendor_key "Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@")
lu_replace_once("  Var START_MENU\n" "  Var START_MENU\n  Var OWN_ENTRY\n")
lu_replace_once("  ExecWait '\"$0\" /S _?=$3' ;Do not copy the uninstaller to a temp file

  IfErrors uninst_failed inst"
"  IfFileExists \"$0\" 0 stale_entry
  ExecWait '\"$0\" /S _?=$3' ;Do not copy the uninstaller to a temp file

  IfErrors uninst_failed
  Delete \"$0\"
  RMDir \"$3\"
  Goto inst")
lu_replace_once("  MessageBox MB_OK|MB_ICONSTOP \"Uninstall failed.\"\n  Abort\n"
"  MessageBox MB_OK|MB_ICONSTOP \"$(LU_UNINSTALL_FAILED)\" /SD IDOK
  Abort

stale_entry:
  DeleteRegKey HKLM \"${key}\"
  ReadRegStr $MUI_TEMP HKLM \"${vendor_key}\" \"Start Menu Folder\"
  DeleteRegKey HKLM \"${vendor_key}\"
  StrCmp $MUI_TEMP \"\" inst
  SetShellVarContext all
@CPACK_NSIS_DELETE_ICONS@
  Delete \"$SMPROGRAMS\\$MUI_TEMP\\Uninstall.lnk\"
  RMDir \"$SMPROGRAMS\\$MUI_TEMP\"
  SetShellVarContext current
")
lu_replace_once("\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\""
                "\"$(LU_ALREADY_INSTALLED)\"")
# The pages in Portuguese or in English, as the system's language is Portuguese or not (NSIS
# takes the language of the user's interface where it has it, then one of the same family, then
# the first); CPack's own boxes with them.
string(REGEX MATCH "(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n)+" languages "${template}")
lu_replace_once("${languages}" "  !insertmacro MUI_LANGUAGE \"English\"
  !insertmacro MUI_LANGUAGE \"PortugueseBR\"
  LangString LU_ALREADY_INSTALLED \${LANG_ENGLISH} \"@CPACK_NSIS_PACKAGE_NAME@ is already installed.$\\n$\\nDo you want to uninstall the old version before installing the new one?\"
  LangString LU_ALREADY_INSTALLED \${LANG_PORTUGUESEBR} \"O @CPACK_NSIS_PACKAGE_NAME@ já está instalado.$\\n$\\nDeseja desinstalar a versão anterior antes de instalar a nova?\"
  LangString LU_UNINSTALL_FAILED \${LANG_ENGLISH} \"Uninstall failed.\"
  LangString LU_UNINSTALL_FAILED \${LANG_PORTUGUESEBR} \"A desinstalação falhou.\"
")
lu_replace_once("  DeleteRegKey SHCTX \"${key}\"\n"
                "  StrCmp $OWN_ENTRY 1 0 +2\n  DeleteRegKey SHCTX \"${key}\"\n")
lu_replace_once("  ; Remove the registry entries.\n"
                "  StrCmp $OWN_ENTRY 1 0 other_entry\n  ; Remove the registry entries.\n")
lu_replace_once("  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"\n"
                "  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"\n  other_entry:\n")

file(WRITE ${template_dir}/NSIS.template.in "${template}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template_in})
list(PREPEND CPACK_MODULE_PATH ${template_dir} ${CMAKE_MODULE_PATH})
