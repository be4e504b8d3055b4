# The resources of a Windows executable, from packaging/windows/rose-bed.rc:
# the icon group "MAINICON", the manifest (common controls 6, asInvoker, the
# supported Windows versions), the version information, the photograph and,
# unless left out on purpose (for testing a missing record), the layout record
# of TForm1. The script names its files relative to the project's root and to
# its own folder; the version header and the manifest are generated per target
# from the project's version, or from VERSION (MAJOR.MINOR.PATCH[.TWEAK]) where
# a test needs the program as another version.
function(rose_add_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WITHOUT_LAYOUT" "VERSION" "")
    if(NOT arg_VERSION)
        set(arg_VERSION ${PROJECT_VERSION})
    endif()
    string(REPLACE "." ";" parts "${arg_VERSION}.0.0.0")
    list(GET parts 0 ROSE_VERSION_MAJOR)
    list(GET parts 1 ROSE_VERSION_MINOR)
    list(GET parts 2 ROSE_VERSION_PATCH)
    list(GET parts 3 ROSE_VERSION_TWEAK)
    set(ROSE_VERSION ${arg_VERSION})
    set(ROSE_VERSION_QUAD ${ROSE_VERSION_MAJOR}.${ROSE_VERSION_MINOR}.${ROSE_VERSION_PATCH}.${ROSE_VERSION_TWEAK})
    set(source ${PROJECT_SOURCE_DIR}/packaging/windows)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
    configure_file(${source}/rose-bed-version.h.in ${generated}/rose-bed-version.h @ONLY)
    configure_file(${source}/rose-bed.manifest.in ${generated}/rose-bed.manifest @ONLY)
    # One object per target: the same script is compiled with other definitions.
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources.rc)
    configure_file(${source}/rose-bed.rc ${copy} COPYONLY)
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
        INCLUDE_DIRECTORIES "${generated};${PROJECT_SOURCE_DIR};${source}"
        COMPILE_DEFINITIONS "${definitions}"
        OBJECT_DEPENDS "${PROJECT_SOURCE_DIR}/ui/forms/TFORM1;${PROJECT_SOURCE_DIR}/ui/images/roses.jpg;${PROJECT_SOURCE_DIR}/ui/images/rose-bed.ico;${generated}/rose-bed.manifest;${generated}/rose-bed-version.h")
    if(MSVC)
        target_sources(${target} PRIVATE ${generated}/rose-bed.manifest)
    endif()
endfunction()
