# Run by CPack (CPACK_POST_BUILD_SCRIPTS) on the packages it has made: each zip is made again from
# its files by scripts/zip_folder.py, since CPack's records the builder's user and group ids.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.zip$")
    continue()
  endif()
  get_filename_component(top "${package}" NAME_WLE)
  set(unpacked "${package}.files")
  file(REMOVE_RECURSE "${unpacked}")
  file(ARCHIVE_EXTRACT INPUT "${package}" DESTINATION "${unpacked}")
  execute_process(COMMAND python3 "${CMAKE_CURRENT_LIST_DIR}/../scripts/zip_folder.py" "${package}"
                          "${unpacked}/${top}" "${top}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${unpacked}")
endforeach()
