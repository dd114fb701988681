# The interface's string tables: every translations/orvalin_<code>.ts is
# compiled by lrelease into a .qm under share/orvalin/translations of the build
# folder, and installed into the same place under the prefix. The programs in
# bin/ find them at the same path relative to themselves in both trees.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
include(GNUInstallDirs)

set(ORVALIN_TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/orvalin/translations)
set(ORVALIN_TRANSLATIONS_BUILD_DIR ${PROJECT_BINARY_DIR}/${ORVALIN_TRANSLATIONS_INSTALL_DIR})
file(RELATIVE_PATH ORVALIN_TRANSLATIONS_FROM_PROGRAM
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${ORVALIN_TRANSLATIONS_INSTALL_DIR})
# The app's own program is installed in lib/orvalin, out of the path.
file(RELATIVE_PATH ORVALIN_TRANSLATIONS_FROM_PRIVATE_PROGRAM
  /prefix/lib/orvalin /prefix/${ORVALIN_TRANSLATIONS_INSTALL_DIR})

# orvalin_compile_translations(<target> <folder for the .qm files> <.ts files...>)
# A target, built with everything, that compiles the files; without .ts files
# it does nothing.
function(orvalin_compile_translations target folder)
  add_custom_target(${target} ALL)
  set(ts_files ${ARGN})
  if(NOT ts_files)
    return()
  endif()
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${folder})
  qt_add_lrelease(${target} TS_FILES ${ts_files} OPTIONS -silent QM_FILES_OUTPUT_VARIABLE qm_files NO_GLOBAL_TARGET)
  set(${target}_QM_FILES ${qm_files} PARENT_SCOPE)
endfunction()

# Globbed so that a language added to translations/ is picked up by the next build.
file(GLOB ORVALIN_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/orvalin_*.ts)
orvalin_compile_translations(OrvalinTranslations ${ORVALIN_TRANSLATIONS_BUILD_DIR} ${ORVALIN_TS_FILES})
if(OrvalinTranslations_QM_FILES)
  install(FILES ${OrvalinTranslations_QM_FILES} DESTINATION ${ORVALIN_TRANSLATIONS_INSTALL_DIR})
endif()
