# The WebAssembly build (emcmake): the libraries come prebuilt from RW_WEB_DEPS (see
# scripts/web/deps.sh) and are linked by path under the same target names as on the desktop.
set(RW_WEB_DEPS "" CACHE PATH "Prefix holding the libraries built for WebAssembly")
if(NOT EXISTS "${RW_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "RW_WEB_DEPS must point at the libraries from scripts/web/deps.sh")
endif()
set(RW_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
# The page's fonts are packed at the desktop path, so the font lookup stays one code path.
set(RW_WEB_FONT_DIR /usr/share/fonts/opentype/mplus)

add_compile_options(-fexceptions)
# SDL's audio needs these runtime functions, which this emscripten leaves out otherwise (read
# from a file: a '$' does not survive the generated build files).
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json)

function(rw_web_lib name)
  add_library(${name} INTERFACE IMPORTED)
  set(libs)
  foreach(l ${ARGN})
    list(APPEND libs ${RW_WEB_DEPS}/lib/${l})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${RW_WEB_DEPS}/include;${RW_WEB_DEPS}/include/SDL2")
endfunction()

rw_web_lib(PkgConfig::SDL libSDL2_ttf.a libfreetype.a libSDL2_image.a libSDL2_mixer.a libSDL2.a)
target_include_directories(PkgConfig::SDL INTERFACE ${RW_WEB_DIR}/fontconfig)
rw_web_lib(box2d::box2d libbox2d.a)
rw_web_lib(OpenSSL::Crypto libcrypto.a)
rw_web_lib(GTest::gtest libgtest.a)
rw_web_lib(GTest::gtest_main libgtest_main.a)
rw_web_lib(benchmark::benchmark)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${RW_WEB_DEPS}/include)
add_library(Threads::Threads INTERFACE IMPORTED)
set(RW_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# The few fontconfig calls the font code makes, answered with the packed fonts.
add_library(rw_web_fontconfig STATIC ${RW_WEB_DIR}/fontconfig/FontconfigShim.cpp)
target_include_directories(rw_web_fontconfig PUBLIC ${RW_WEB_DIR}/fontconfig)
target_compile_definitions(rw_web_fontconfig PRIVATE RW_WEB_FONT_DIR="${RW_WEB_FONT_DIR}")
target_link_libraries(PkgConfig::SDL INTERFACE rw_web_fontconfig)

# Programs run under node (tests, the script runner) see the real file system and environment;
# they skip the size optimisation of the linked file, which only the page needs.
set(RW_WEB_NODE_FLAGS -O1 -sNODERAWFS=1 -sEXIT_RUNTIME=1 "SHELL:--pre-js ${RW_WEB_DIR}/node-pre.js")

# The page: IndexedDB saves, the content and fonts packed into runeward.data.
function(rw_web_site target)
  target_sources(${target} PRIVATE ${RW_WEB_DIR}/WebProbe.cpp)
  target_link_options(${target} PRIVATE -lidbfs.js -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString
    "SHELL:--pre-js ${RW_WEB_DIR}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file /usr/share/fonts/opentype/mplus/Mplus1-Medium.otf@${RW_WEB_FONT_DIR}/Mplus1-Medium.otf"
    "SHELL:--preload-file /usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf@${RW_WEB_FONT_DIR}/Mplus1-ExtraBold.otf")
  # The content is packed at the link, so a change of it links again.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set_target_properties(${target} PROPERTIES LINK_DEPENDS "${RW_WEB_DIR}/pre.js;${content}")
  # Copied when configuring, which CMake repeats whenever the page changes; a copy after the
  # link would miss a change of the page alone.
  configure_file(${RW_WEB_DIR}/index.html ${CMAKE_BINARY_DIR}/site/index.html COPYONLY)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/site
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/runeward.js
            ${CMAKE_BINARY_DIR}/runeward.wasm ${CMAKE_BINARY_DIR}/runeward.data ${CMAKE_BINARY_DIR}/site/)
endfunction()
