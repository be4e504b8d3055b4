# The resources of a Windows executable, from packaging/windows/rose-bed.rc:
# the icon group "MAINICON", the manifest (common controls 6, asInvoker), the
# photograph and, unless left out on purpose (for testing a missing record),
# the layout record of TForm1. The script names its files relative to the
# project's root and to its own folder.
function(rose_add_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WITHOUT_LAYOUT" "" "")
    set(script ${PROJECT_SOURCE_DIR}/packaging/windows/rose-bed.rc)
    # One object per target: the same script is compiled with other definitions.
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources.rc)
    configure_file(${script} ${copy} COPYONLY)
    target_sources(${target} PRIVATE ${copy})
    set(definitions "")
    if(NOT MSVC)
        # MSVC's linker embeds the manifest itself.
        list(APPEND definitions ROSE_EMBED_MANIFEST)
    endif()
    if(arg_WITHOUT_LAYOUT)
        list(APPEND definitions ROSE_WITHOUT_LAYOUT)
    endif()
    set_source_files_properties(${copy} TARGET_DIRECTORY ${target} PROPERTIES
        INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR};${PROJECT_SOURCE_DIR}/packaging/windows"
        COMPILE_DEFINITIONS "${definitions}"
        OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/ui/forms/TFORM1;${PROJECT_SOURCE_DIR}/ui/images/roses.jpg;${PROJECT_SOURCE_DIR}/ui/images/rose-bed.ico;${PROJECT_SOURCE_DIR}/packaging/windows/rose-bed.manifest")
    if(MSVC)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/rose-bed.manifest)
    endif()
endfunction()
