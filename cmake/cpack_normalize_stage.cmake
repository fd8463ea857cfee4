# Run by cpack once the files are staged and before the package is made of them, which records
# their modes and times (the zip and makensis take both from the files): folders and programs
# 755, the rest 644, every time SOURCE_DATE_EPOCH.
set(stage ${CPACK_TEMPORARY_DIRECTORY})
execute_process(COMMAND chmod -R u=rwX,go=rX ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${stage} -exec touch -h -d @${CPACK_VORNALT_SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
