# Run by cpack once the files are staged and before the package is made of them, which records
# their modes and times (the zip and makensis take both from the files): folders and programs
# 755, the rest 644, every time SOURCE_DATE_EPOCH. With a code-signing certificate set (see
# scripts/sign-release) the Windows programs staged are signed first, so that the installer and
# the zip hold signed ones.
set(stage ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB programs ${stage}/*.exe)
if(programs AND (DEFINED ENV{VORNALT_SIGN_CERT} OR DEFINED ENV{VORNALT_SIGN_KEY}))
    execute_process(COMMAND ${CMAKE_COMMAND} -E env
            SOURCE_DATE_EPOCH=${CPACK_VORNALT_SOURCE_DATE_EPOCH}
            ${CMAKE_CURRENT_LIST_DIR}/../scripts/sign-release --programs ${programs}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND chmod -R u=rwX,go=rX ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${stage} -exec touch -h -d @${CPACK_VORNALT_SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
# The installer's side picture is one more file makensis packs (for its welcome and finish
# pages), with its time: the build's, from outside the stage.
if(CPACK_VORNALT_SIDE_BITMAP)
    execute_process(COMMAND touch -d @${CPACK_VORNALT_SOURCE_DATE_EPOCH} ${CPACK_VORNALT_SIDE_BITMAP}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
