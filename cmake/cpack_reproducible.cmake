# Read by cpack before each of its generators: the time the packages record, and the zone the
# zip's local times are written in, are the build's, not the clock's and the builder's.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_VORNALT_SOURCE_DATE_EPOCH})
set(ENV{TZ} UTC)
