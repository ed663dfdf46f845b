# Recipes of other brewing programs: their readers and the schedule they become.
list(APPEND DOMAIN_SOURCES
)
