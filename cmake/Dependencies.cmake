# The libraries, all of them Debian packages listed in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Protobuf REQUIRED)

find_package(CURL REQUIRED)
find_package(litehtml REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)

pkg_check_modules(DRAWING REQUIRED IMPORTED_TARGET cairo fontconfig librsvg-2.0 zlib)

find_package(benchmark REQUIRED)
find_package(SDL2 REQUIRED)
