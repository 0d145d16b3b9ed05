# CPack's NSIS script template with two changes, written into the build folder where CPack
# looks for templates first:
# - the installer, having run an earlier install's uninstaller in place (which cannot remove
#   itself while it runs), removes that uninstaller and the then empty folder, so that an install
#   into another folder leaves nothing of the earlier one behind;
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
"  ExecWait '\"$0\" /S _?=$3' ;Do not copy the uninstaller to a temp file

  IfErrors uninst_failed
  Delete \"$0\"
  RMDir \"$3\"
  Goto inst")
lu_replace_once("  DeleteRegKey SHCTX \"${key}\"\n"
                "  StrCmp $OWN_ENTRY 1 0 +2\n  DeleteRegKey SHCTX \"${key}\"\n")
lu_replace_once("  ; Remove the registry entries.\n"
                "  StrCmp $OWN_ENTRY 1 0 other_entry\n  ; Remove the registry entries.\n")
lu_replace_once("  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"\n"
                "  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"\n  other_entry:\n")

file(WRITE ${template_dir}/NSIS.template.in "${template}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template_in})
list(PREPEND CPACK_MODULE_PATH ${template_dir} ${CMAKE_MODULE_PATH})
