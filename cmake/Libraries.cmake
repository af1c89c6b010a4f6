find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(spdlog REQUIRED)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer libunibreak theoradec ogg x11)
pkg_check_modules(microhttpd REQUIRED IMPORTED_TARGET libmicrohttpd)

add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE
    fmt::fmt glm::glm nlohmann_json::nlohmann_json CLI11::CLI11 Threads::Threads)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::media box2d::box2d pugixml::pugixml spdlog::spdlog SQLite::SQLite3 CURL::libcurl OpenSSL::Crypto
    ${CSV_LIBRARY} ${CMAKE_DL_LIBS})

add_library(stand_in_libraries INTERFACE)
target_link_libraries(stand_in_libraries INTERFACE PkgConfig::microhttpd SQLite::SQLite3)

set(BODY_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc CACHE FILEPATH "Noto Sans CJK, regular")
set(BOLD_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc CACHE FILEPATH "Noto Sans CJK, bold")
set(HEADING_FONT /usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf CACHE FILEPATH "Smiley Sans")
set(font_definitions BODY_FONT="${BODY_FONT}" BOLD_FONT="${BOLD_FONT}" HEADING_FONT="${HEADING_FONT}")
