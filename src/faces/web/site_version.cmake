# Writes the service worker for the site folder: the site's version is the
# hash of all the files it keeps, each named with its own hash.
#   cmake -DSITE=<folder> -DFILES=<name,name,...> -DTEMPLATE=<worker.js.in> -DOUTPUT=<worker.js> -P site_version.cmake
string(REPLACE "," ";" names "${FILES}")
list(SORT names)
set(SITE_FILES "")
set(all "")
foreach(name ${names})
  file(SHA256 ${SITE}/${name} hash)
  # The page itself is asked for by its folder's address.
  if(name STREQUAL "index.html")
    set(name "./")
  endif()
  string(APPEND SITE_FILES "  '${name}': '${hash}',\n")
  string(APPEND all "${name} ${hash}\n")
endforeach()
string(SHA256 SITE_VERSION "${all}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
