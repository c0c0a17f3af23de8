# What a publisher sets for a release, as -DNAME=VALUE. The game reads app/build_settings.h.

set(LUMENWICK_CLOUD_PASSWORD "lumenwick-lantern0610" CACHE STRING
    "Enciphers cloud saves; must never change once players have any")
set(LUMENWICK_STORE_LINK "https://example.org/lumenwick" CACHE STRING "The game's store page")
set(LUMENWICK_PROMOTED_LINK "https://example.org/more-games" CACHE STRING
    "The page of the product that the start page promotes")
set(LUMENWICK_SCORE_BOARD_ID "score_{0}_{1}" CACHE STRING
    "Id of a score board: {0} is the stage index, {1} the mode index")
set(LUMENWICK_TIME_BOARD_ID "time_{0}_{1}" CACHE STRING
    "Id of a boss-time board: {0} is the stage index, {1} the mode index")
set(LUMENWICK_ACHIEVEMENT_ID "achievement_{0}" CACHE STRING
    "Id of an achievement: {0} is its short name")

configure_file(${PROJECT_SOURCE_DIR}/src/app/build_settings.h.in
               ${PROJECT_BINARY_DIR}/generated/app/build_settings.h @ONLY ESCAPE_QUOTES)
