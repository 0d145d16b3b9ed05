# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) between installing into its staging folder and making a
# package of it, so that the package does not depend on the builder's umask or clock: folders and
# programs get mode 0755, every other file 0644, and all of them the time SOURCE_DATE_EPOCH when
# it is set, as packagers set it (CPack's DEB generator and makensis read it too).
set(program_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                 WORLD_EXECUTE)
set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  execute_process(COMMAND test -d "${entry}" -o -x "${entry}" RESULT_VARIABLE plain_file)
  if(plain_file)
    file(CHMOD "${entry}" PERMISSIONS ${file_mode})
  else()
    file(CHMOD "${entry}" PERMISSIONS ${program_mode})
  endif()
endforeach()
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND entries)
  execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${entries} COMMAND_ERROR_IS_FATAL ANY)
endif()
