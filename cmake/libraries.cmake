find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 bullet yaml-cpp libzstd)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
