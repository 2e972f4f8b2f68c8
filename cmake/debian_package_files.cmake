# Run by CPack between the install into its staging folder and the packaging: shapes the
# installed tree as a Debian package carries it.
# - The manual pages compressed, huedemox.1.gz a link to huedemo.1.gz.
# - /usr/share/doc/huedemo/copyright, in the machine-readable format, made from LICENSE
#   (which it replaces) with the year of the commit, and changelog.gz with this version's
#   entry.
# - The gallery of pictures registered with doc-base, as HTML documentation is.
# - The documentation of more than 4 kB compressed, but for the HTML pages and the pictures,
#   which browsers and the pages that show them need as they are.
# - The programs without their .comment section (the compilers' names), which strip keeps.
# Everything is compressed with gzip -9n (no name, no time) and dated SOURCE_DATE_EPOCH
# (package_config.cmake), so two builds of one commit give the same package.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")

function(compress file)
  if(IS_SYMLINK "${file}")
    file(READ_SYMLINK "${file}" target)
    file(REMOVE "${file}")
    file(CREATE_LINK "${target}.gz" "${file}.gz" SYMBOLIC)
    return()
  endif()
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not compress ${file}")
  endif()
endfunction()

file(GLOB pages "${usr}/share/man/man1/*.1")
foreach(page ${pages})
  compress("${page}")
endforeach()

# The copyright file: the licence's copyright line and its text, each line indented, an empty
# one as " .".
file(STRINGS "${doc}/LICENSE" licence)
set(holder)
set(text)
foreach(line IN LISTS licence)
  if(NOT holder)
    if(line MATCHES "^Copyright (.+)$")
      set(holder "${CMAKE_MATCH_1}")
    endif()
  elseif(line STREQUAL "")
    string(APPEND text " .\n")
  else()
    string(APPEND text " ${line}\n")
  endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" text "${text}")
if(NOT holder OR NOT text)
  message(FATAL_ERROR "LICENSE holds no copyright line followed by the licence")
endif()
string(TIMESTAMP year "%Y" UTC)
file(WRITE "${doc}/copyright"
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: ${CPACK_PACKAGE_NAME}\n\n"
     "Files: *\nCopyright: ${year} ${holder}\nLicense: Expat\n${text}")
file(REMOVE "${doc}/LICENSE")

# A native package's changelog: this version, by the maintainer, on the date of the commit.
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE "${doc}/changelog"
     "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
     "  * Version ${CPACK_PACKAGE_VERSION} of huedemo, huedemox and huepal.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${date}\n")
compress("${doc}/changelog")

file(GLOB_RECURSE docs "${doc}/*")
foreach(file ${docs})
  file(SIZE "${file}" size)
  if(size GREATER 4096 AND NOT IS_SYMLINK "${file}" AND NOT file MATCHES
     "/copyright$|\\.(gz|html|svg|png|gif|jpg|css|js)$")
    compress("${file}")
  endif()
endforeach()

set(gallery /usr/share/doc/${CPACK_PACKAGE_NAME}/docs/huepal/gallery)
if(EXISTS "${CPACK_TEMPORARY_DIRECTORY}${gallery}/index.html")
  file(WRITE "${usr}/share/doc-base/${CPACK_PACKAGE_NAME}-gallery"
       "Document: ${CPACK_PACKAGE_NAME}-gallery\n"
       "Title: huepal gallery: every screen of huedemo in every palette\n"
       "Author: the huedemo authors\n"
       "Abstract: The screens of huedemo drawn by huepal in each of the four\n"
       " application palettes, as a page of coloured text.\n"
       "Section: Graphics\n\n"
       "Format: HTML\n"
       "Index: ${gallery}/index.html\n"
       "Files: ${gallery}/*.html\n")
endif()

file(GLOB programs "${usr}/bin/*")
foreach(program ${programs})
  execute_process(COMMAND "${CPACK_HUEDEMO_OBJCOPY}" --remove-section=.comment "${program}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not drop the .comment section of ${program}")
  endif()
endforeach()
