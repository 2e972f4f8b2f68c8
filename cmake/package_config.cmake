# Read by cpack before it packages (CPACK_PROJECT_CONFIG_FILE): every file of the package is
# dated the last commit's time (SOURCE_DATE_EPOCH), unless the caller gives one, so that two
# builds of the same commit give the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_HUEDEMO_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT epoch)
    message(FATAL_ERROR "no SOURCE_DATE_EPOCH and no commit in ${CPACK_HUEDEMO_SOURCE_DIR} "
                        "to take it from")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
