# Writes the service worker (SOURCE) into the site folder (SITE) with the site's version: a digest
# of the files it serves (FILES), so that any change to them makes a new version.
#   cmake -DSOURCE=... -DSITE=... "-DFILES=a;b" -P site_version.cmake
set(digests "")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 LU_SITE_VERSION)
configure_file(${SOURCE} ${SITE}/sw.js @ONLY)
