# The browser build (emscripten): the libraries come from QB_WEB_PREFIX, where scripts/web built
# them from Debian's sources, as static archives under the same target names as the desktop's.
set(QB_WEB_PREFIX "" CACHE PATH "the libraries built by scripts/web")
if(NOT EXISTS "${QB_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "QB_WEB_PREFIX (${QB_WEB_PREFIX}) holds no libraries: run scripts/web")
endif()

# Emscripten's compiled-in ports would be downloaded; exceptions must be on at compile and link.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(qb_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  list(TRANSFORM ARGN PREPEND "${QB_WEB_PREFIX}/lib/")
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${QB_WEB_PREFIX}/include;${QB_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
qb_web_library(SDL2::SDL2 libSDL2.a)
qb_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a libfreetype.a)
qb_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
qb_web_library(SDL2_image::SDL2_image libSDL2_image.a)
qb_web_library(box2d::box2d libbox2d.a)
qb_web_library(SQLite::SQLite3 libsqlite3.a)
qb_web_library(nlohmann_json::nlohmann_json)
qb_web_library(CLI11::CLI11)
# No threads and no fontconfig in the browser: the font is a file packed with the page.
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)

# The font: the game's characters cut out of the collection the desktop build uses.
find_program(QB_WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(QB_WEB_FONT_SOURCE /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
set(QB_WEB_FILES "${CMAKE_BINARY_DIR}/web_files")
file(GLOB_RECURSE QB_TEXT_SOURCES CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
add_custom_command(OUTPUT "${QB_WEB_FILES}/fonts/game.otf"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${QB_WEB_FILES}/fonts"
  COMMAND ${QB_WEB_PYTHON} "${CMAKE_SOURCE_DIR}/web/font_subset.py" "${QB_WEB_FONT_SOURCE}"
    "Noto Sans CJK TC" "${QB_WEB_FILES}/fonts/game.otf" "${CMAKE_SOURCE_DIR}/src"
  DEPENDS "${CMAKE_SOURCE_DIR}/web/font_subset.py" ${QB_TEXT_SOURCES}
  COMMENT "Cutting the game's characters out of the CJK font")
add_custom_target(qb_web_font DEPENDS "${QB_WEB_FILES}/fonts/game.otf")

# The page's icons, drawn by the game's art code as the desktop's are.
set(QB_WEB_ICONS "${QB_WEB_FILES}/icons")
add_custom_command(OUTPUT "${QB_WEB_ICONS}/icon-512.png"
  COMMAND ${QB_WEB_PYTHON} -B "${CMAKE_SOURCE_DIR}/tools/art/make_web_icons.py" "${QB_WEB_ICONS}"
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/art/make_web_icons.py" "${CMAKE_SOURCE_DIR}/tools/art/icon.py"
  COMMENT "Drawing the page's icons")
add_custom_target(qb_web_icons DEPENDS "${QB_WEB_ICONS}/icon-512.png")

# The page's footer names the release.
configure_file("${CMAKE_SOURCE_DIR}/web/shell.html" "${QB_WEB_FILES}/shell.html" @ONLY)

# Called on the game's target once it exists: the page, its packed files and its settings.
function(qb_web_page target)
  add_dependencies(${target} qb_web_font qb_web_icons)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  # CMake mangles a literal $ on a command line; a response file carries these names as written.
  file(WRITE "${CMAKE_BINARY_DIR}/web_library_funcs.rsp"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    "@${CMAKE_BINARY_DIR}/web_library_funcs.rsp"
    -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -lidbfs.js
    "--shell-file=${QB_WEB_FILES}/shell.html"
    "--pre-js=${CMAKE_SOURCE_DIR}/web/pre.js"
    "--pre-js=${CMAKE_SOURCE_DIR}/web/phone.js"
    "--js-library=${CMAKE_SOURCE_DIR}/web/pixel_ratio.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets/skeletons@/assets/skeletons"
    "--preload-file=${QB_WEB_FILES}/fonts@/fonts")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${QB_WEB_FILES}/shell.html" "${CMAKE_SOURCE_DIR}/web/pre.js"
    "${CMAKE_SOURCE_DIR}/web/phone.js" "${CMAKE_SOURCE_DIR}/web/pixel_ratio.js"
    "${QB_WEB_FILES}/fonts/game.otf" "${CMAKE_SOURCE_DIR}/web/publish.py"
    "${CMAKE_SOURCE_DIR}/web/loader.js" "${CMAKE_SOURCE_DIR}/web/sw.js")
  # The site a host serves (build/web/site): hashed names, compressed copies, the offline worker.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${QB_WEB_PYTHON} -B "${CMAKE_SOURCE_DIR}/web/publish.py" "${CMAKE_BINARY_DIR}"
      "${QB_WEB_ICONS}" "${CMAKE_SOURCE_DIR}/web" "${CMAKE_BINARY_DIR}/site"
    COMMENT "Writing the site: hashed names, .br and .gz, manifest, icons, service worker")
endfunction()
