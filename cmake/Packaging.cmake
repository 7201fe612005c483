# The Debian package of the installed program (`cpack -G DEB` in the build folder): what
# `cmake --install` lays out, under /usr, with the packages it needs to run.
set(CPACK_PACKAGE_NAME mirl)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Mirl developers")
set(CPACK_PACKAGE_CONTACT "Mirl developers <developers@mirl.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "book of a wine cellar")
# The package's long description: lines of at most 79 characters, as Debian's tools expect.
set(CPACK_PACKAGE_DESCRIPTION
    "Mirl keeps the book of a private wine cellar, for its owner or a small
group: the wines and their reference data, every bottle that comes in or goes
out, where each bottle lies in the racks, tasting notes, label pictures, food
pairings and drinking windows. From these it prints and exports lists,
inventories, history sheets, coupons and neck labels.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program and its modules without their debug data, which stays in the build's copy.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the program and its modules link: read off the files by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The libraries the program loads only when first needed (data/core/late_library.h) and the
# Qt plugin of its databases are named to no linker: the packages that hold them here are
# stated by hand.
set(mirl_loaded_files ${MIRL_XLSXWRITER_FILE} ${MIRL_LIBZIP_FILE} ${OPENSSL_CRYPTO_LIBRARY})
find_file(MIRL_SQLITE_PLUGIN libqsqlite.so PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/sqldrivers
    NO_DEFAULT_PATH)
if(MIRL_SQLITE_PLUGIN)
    list(APPEND mirl_loaded_files ${MIRL_SQLITE_PLUGIN})
endif()
find_program(MIRL_DPKG_QUERY dpkg-query)
set(mirl_loaded_packages)
if(MIRL_DPKG_QUERY)
    foreach(f ${mirl_loaded_files})
        # The file the loader opens, not the development link to it.
        file(REAL_PATH ${f} real)
        execute_process(COMMAND ${MIRL_DPKG_QUERY} -S ${real} OUTPUT_VARIABLE owner
            RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(REGEX MATCH "^[^:,]+" package "${owner}")
        if(failed OR NOT package)
            message(WARNING "No package holds ${real}: the Debian package will not name it")
        else()
            list(APPEND mirl_loaded_packages ${package})
        endif()
    endforeach()
endif()
list(REMOVE_DUPLICATES mirl_loaded_packages)
# The prints and windows name Times New Roman, Arial and Courier New, and every page is laid
# out for their widths: Liberation Serif, Sans and Mono have the same metrics, and
# fontconfig's own aliases choose them for those names. Without them a wider font stands in,
# and titles and figures come out smaller or cut. DejaVu Sans stands in for Tahoma and MS Sans
# Serif, which the windows and some prints name, and the tasting sheet names it for its marks:
# without it fontconfig may give the windows a fixed-width font, whose captions do not fit.
list(APPEND mirl_loaded_packages fonts-liberation2 fonts-dejavu-core)
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${mirl_loaded_packages}")
# Qt's own translations give its dialogs' buttons in the interface language; the help pages
# open in the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")

# The documents every installed program carries, which Debian's tools look for: the manual
# page, the terms it is given under (in the machine-readable form) and the history of its
# versions, compressed with no name or time of their own so that every build makes the same
# files.
string(SUBSTRING ${MIRL_RELEASE_DATE} 0 4 MIRL_RELEASE_YEAR)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${MIRL_RELEASE_DATE}
    OUTPUT_VARIABLE MIRL_RELEASE_STAMP OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(mirl_docs ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/mirl.1.in ${mirl_docs}/mirl.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${mirl_docs}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${mirl_docs}/changelog @ONLY)
foreach(name mirl.1 changelog)
    execute_process(COMMAND gzip -9n -c ${mirl_docs}/${name} OUTPUT_FILE ${mirl_docs}/${name}.gz
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(mirl_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/mirl)
install(FILES ${mirl_docs}/copyright ${mirl_docs}/changelog.gz DESTINATION ${mirl_docdir})
install(FILES ${mirl_docs}/mirl.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# cpack installs the program into its staging folder as `cmake --install` does, which would
# replace build/install_manifest.txt, the list of the files that the user's own install put
# under a prefix and by which the README removes them. Installed as the one component that
# every install rule here falls in, it notes its files in install_manifest_Unspecified.txt.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")

include(CPack)
