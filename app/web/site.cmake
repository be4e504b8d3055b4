# The site: the static folder a web server serves, and a ZIP of it beside.
#
#   rose_web_site(NAME <target> PROGRAM <program target> OUTPUT <folder>)
#
# makes target NAME (part of ALL) that fills OUTPUT with the program (built
# as rose-bed: rose-bed.js and the rose-bed.wasm it fetches), every file of
# app/web/page/ (index.html with the content security policy of
# app/web/content-security-policy.txt written in), the photograph, the icons,
# a subset of DejaVu Sans as WOFF2, the web app manifest and the service
# worker, whose list of files (each with its SHA-256) and cache version are
# stamped in from the files' contents; then OUTPUT.zip, which holds besides
# the one-file page zahon.html (app/web/one_file.mjs: the page with all it
# loads inside it, for a browser that refuses a page opened from a file the
# files beside it) and README.txt (how to open or host it). The
# folder is made anew each time, so nothing of an older build stays in it.
# The folder's path is the target's property ROSE_SITE_DIR.
#
# The same file, run with cmake -P, is the build's step: ROSE_SITE_STEP=font
# makes the font, ROSE_SITE_STEP=site the folder and its ZIP.

# The font's characters: Basic Latin, Latin-1, Latin Extended-A, General
# Punctuation (the ellipsis), Arabic and the Arabic presentation forms, as far
# as DejaVu Sans has them; hinting is left out, browsers don't use it at
# these sizes. The file may not grow past ROSE_SITE_FONT_LIMIT bytes.
set(ROSE_SITE_FONT_UNICODES "U+0020-007E,U+00A0-00FF,U+0100-017F,U+2000-206F,U+0600-06FF,U+FB50-FDFF,U+FE70-FEFF")
set(ROSE_SITE_FONT_LIMIT 40960)

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)

    if(ROSE_SITE_STEP STREQUAL "font")
        execute_process(COMMAND ${ROSE_PYFTSUBSET} ${ROSE_SITE_FONT_SOURCE}
            --unicodes=${ROSE_SITE_FONT_UNICODES} --layout-features=* --no-hinting --drop-tables+=FFTM
            --flavor=woff2 --output-file=${ROSE_SITE_FONT}.part
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "pyftsubset failed (${status}): python3-fonttools and python3-brotli "
                "come with tools/install-deps.sh web")
        endif()
        file(SIZE ${ROSE_SITE_FONT}.part size)
        if(size GREATER ROSE_SITE_FONT_LIMIT)
            message(FATAL_ERROR "the font subset has ${size} bytes, more than ${ROSE_SITE_FONT_LIMIT}")
        endif()
        file(RENAME ${ROSE_SITE_FONT}.part ${ROSE_SITE_FONT})
        return()
    endif()

    # ROSE_SITE_STEP=site: the folder, from nothing.
    string(REPLACE "," ";" ROSE_SITE_ICON_SIZES "${ROSE_SITE_ICON_SIZES}")
    set(out ${ROSE_SITE_OUTPUT})
    file(REMOVE_RECURSE ${out} ${out}.zip)
    file(MAKE_DIRECTORY ${out}/icons ${out}/fonts)
    file(COPY ${ROSE_SITE_PAGE}/ DESTINATION ${out} PATTERN index.html EXCLUDE)
    # The page carries the content security policy that the server sends, but
    # for the directives a meta element can't carry (browsers ignore them
    # there, with a warning on the console).
    file(STRINGS ${ROSE_SITE_POLICY} directives)
    list(FILTER directives EXCLUDE REGEX "^(frame-ancestors|report-uri|sandbox)( |$)")
    list(JOIN directives "; " ROSE_SITE_POLICY)
    configure_file(${ROSE_SITE_PAGE}/index.html ${out}/index.html @ONLY)

    # The loader fetches its wasm by the program's file name.
    get_filename_component(wasm_name ${ROSE_SITE_WASM} NAME)
    if(NOT wasm_name STREQUAL "rose-bed.wasm")
        message(FATAL_ERROR "${ROSE_SITE_WASM}: the site's program must be built as rose-bed")
    endif()
    file(COPY_FILE ${ROSE_SITE_JS} ${out}/rose-bed.js)
    file(COPY_FILE ${ROSE_SITE_WASM} ${out}/rose-bed.wasm)
    file(COPY_FILE ${ROSE_SITE_IMAGES}/roses.jpg ${out}/roses.jpg)
    foreach(size ${ROSE_SITE_ICON_SIZES})
        file(COPY_FILE ${ROSE_SITE_IMAGES}/icon-${size}.png ${out}/icons/icon-${size}.png)
    endforeach()
    file(COPY_FILE ${ROSE_SITE_FONT} ${out}/fonts/dejavu-sans.woff2)

    # The manifest names each icon the site has, with its size, and no other.
    file(READ ${ROSE_SITE_MANIFEST} manifest)
    string(JSON icon_count LENGTH "${manifest}" icons)
    set(listed "")
    math(EXPR last "${icon_count} - 1")
    foreach(i RANGE ${last})
        string(JSON src GET "${manifest}" icons ${i} src)
        string(JSON sizes GET "${manifest}" icons ${i} sizes)
        string(JSON type GET "${manifest}" icons ${i} type)
        string(REGEX MATCH "^icons/icon-([0-9]+)\\.png$" size_of_src "${src}")
        set(size_of_src "${CMAKE_MATCH_1}")
        if(NOT size_of_src OR NOT sizes STREQUAL "${size_of_src}x${size_of_src}" OR NOT type STREQUAL "image/png")
            message(FATAL_ERROR "${ROSE_SITE_MANIFEST}: icon ${src} ${sizes} ${type} is not one of the site's")
        endif()
        list(APPEND listed ${size_of_src})
    endforeach()
    if(NOT listed STREQUAL ROSE_SITE_ICON_SIZES)
        message(FATAL_ERROR "${ROSE_SITE_MANIFEST} lists the icons ${listed}, the site has ${ROSE_SITE_ICON_SIZES}")
    endif()
    file(COPY_FILE ${ROSE_SITE_MANIFEST} ${out}/manifest.webmanifest)

    # The service worker caches every file of the site, each checked by its
    # SHA-256 (so that it can take the browser's copy of what the page
    # fetched). Its cache version is a hash of the files' names and
    # contents: any change to the site makes a new worker, which replaces
    # the old copies.
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${out} ${out}/*)
    list(SORT files)
    set(digest_input "")
    # The worker's list is one pair of strings in its source: the build
    # writes the pairs between its quotes.
    set(ROSE_SITE_FILES "")
    foreach(file ${files})
        file(SHA256 ${out}/${file} hash)
        string(APPEND digest_input "${hash}  ${file}\n")
        if(NOT ROSE_SITE_FILES STREQUAL "")
            string(APPEND ROSE_SITE_FILES "\"],\n    [\"")
        endif()
        string(APPEND ROSE_SITE_FILES "${file}\", \"${hash}")
    endforeach()
    string(SHA256 digest "${digest_input}")
    string(SUBSTRING ${digest} 0 16 ROSE_SITE_VERSION)
    configure_file(${ROSE_SITE_WORKER} ${out}/sw.js @ONLY)

    # The ZIP holds the folder under its own name, with the one-file page
    # and the README beside its files, in a fixed order, dated alike
    # whenever they were built. It is packed from a copy of its own.
    get_filename_component(folder ${out} NAME)
    set(staging ${out}.zip-staging)
    file(REMOVE_RECURSE ${staging})
    file(COPY ${out} DESTINATION ${staging})
    execute_process(COMMAND ${ROSE_NODE} ${ROSE_SITE_ONE_FILE} ${out} ${staging}/${folder}/zahon.html
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot make the one-file page (${status})")
    endif()
    file(COPY_FILE ${ROSE_SITE_README} ${staging}/${folder}/README.txt)
    set(members ${folder}/sw.js ${folder}/zahon.html ${folder}/README.txt)
    foreach(file ${files})
        list(APPEND members ${folder}/${file})
    endforeach()
    list(SORT members)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${out}.zip --format=zip
        "--mtime=2000-01-01 00:00:00 UTC" -- ${members}
        WORKING_DIRECTORY ${staging} RESULT_VARIABLE status)
    file(REMOVE_RECURSE ${staging})
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot make ${out}.zip")
    endif()
    return()
endif()

find_program(ROSE_PYFTSUBSET pyftsubset REQUIRED)
find_program(ROSE_NODE node REQUIRED)
set(ROSE_SITE_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
    "The font the site's subset is made from")

function(rose_web_site)
    cmake_parse_arguments(PARSE_ARGV 0 site "" "NAME;PROGRAM;OUTPUT" "")
    if(NOT site_NAME OR NOT site_PROGRAM OR NOT site_OUTPUT)
        message(FATAL_ERROR "rose_web_site(NAME <target> PROGRAM <program> OUTPUT <folder>)")
    endif()
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    set(web ${CMAKE_CURRENT_FUNCTION_LIST_DIR})

    # One font for every site.
    set(font ${PROJECT_BINARY_DIR}/web-font/dejavu-sans.woff2)
    if(NOT TARGET rose_web_font)
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/web-font)
        add_custom_command(OUTPUT ${font}
            COMMAND ${CMAKE_COMMAND} -DROSE_SITE_STEP=font -DROSE_PYFTSUBSET=${ROSE_PYFTSUBSET}
                -DROSE_SITE_FONT_SOURCE=${ROSE_SITE_FONT_SOURCE} -DROSE_SITE_FONT=${font} -P ${script}
            DEPENDS ${ROSE_SITE_FONT_SOURCE} ${script}
            COMMENT "Making the site's font subset"
            VERBATIM)
        add_custom_target(rose_web_font DEPENDS ${font})
    endif()

    file(GLOB page_files CONFIGURE_DEPENDS ${web}/page/*)
    set(images ${PROJECT_SOURCE_DIR}/ui/images)
    set(icons "")
    foreach(size ${ROSE_ICON_SIZES})
        list(APPEND icons ${images}/icon-${size}.png)
    endforeach()
    list(JOIN ROSE_ICON_SIZES "," icon_sizes)
    set(wasm $<TARGET_FILE_DIR:${site_PROGRAM}>/$<TARGET_FILE_BASE_NAME:${site_PROGRAM}>.wasm)
    add_custom_command(OUTPUT ${site_OUTPUT}/sw.js ${site_OUTPUT}.zip
        COMMAND ${CMAKE_COMMAND} -DROSE_SITE_STEP=site -DROSE_SITE_OUTPUT=${site_OUTPUT}
            -DROSE_SITE_JS=$<TARGET_FILE:${site_PROGRAM}> -DROSE_SITE_WASM=${wasm}
            -DROSE_SITE_PAGE=${web}/page -DROSE_SITE_IMAGES=${images}
            -DROSE_SITE_ICON_SIZES=${icon_sizes} -DROSE_SITE_FONT=${font}
            -DROSE_SITE_MANIFEST=${web}/manifest.webmanifest -DROSE_SITE_WORKER=${web}/sw.js
            -DROSE_SITE_POLICY=${web}/content-security-policy.txt
            -DROSE_NODE=${ROSE_NODE} -DROSE_SITE_ONE_FILE=${web}/one_file.mjs
            -DROSE_SITE_README=${web}/README.txt
            -P ${script}
        DEPENDS ${site_PROGRAM} $<TARGET_FILE:${site_PROGRAM}> ${page_files} ${images}/roses.jpg
            ${icons} ${font} rose_web_font ${web}/manifest.webmanifest ${web}/sw.js
            ${web}/content-security-policy.txt ${web}/one_file.mjs ${web}/README.txt ${script}
        COMMENT "Making the site ${site_OUTPUT}"
        VERBATIM)
    add_custom_target(${site_NAME} ALL DEPENDS ${site_OUTPUT}/sw.js ${site_OUTPUT}.zip)
    set_target_properties(${site_NAME} PROPERTIES ROSE_SITE_DIR ${site_OUTPUT})
endfunction()
