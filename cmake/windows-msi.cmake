# The Windows Installer package, built by wixl (msitools) from
# packaging/windows/rose-bed.wxs: rose_add_msi(TARGET EXE VERSION OUTPUT)
# makes the custom target TARGET (built by default) that packs the program of
# the executable target EXE as version VERSION into the file OUTPUT.
find_program(ROSE_WIXL wixl REQUIRED)
find_program(ROSE_MSIBUILD msibuild REQUIRED)

# Each version is a product of its own (a major upgrade replaces the one
# before): its ProductCode is derived from the version, so a package built
# twice is the same product.
set(ROSE_MSI_PRODUCT_NAMESPACE 9A3E5C71-0B2D-4F86-8E14-C7D2B96A0F53)

function(rose_add_msi target exe version output)
    string(UUID product_code NAMESPACE ${ROSE_MSI_PRODUCT_NAMESPACE} NAME "rose-bed ${version} x64"
        TYPE SHA1 UPPER)
    set(source ${PROJECT_SOURCE_DIR}/packaging/windows/rose-bed.wxs)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DWIXL=${ROSE_WIXL} -DMSIBUILD=${ROSE_MSIBUILD} -DWXS=${source}
            -DEXE=$<TARGET_FILE:${exe}> -DICON=${PROJECT_SOURCE_DIR}/ui/images/rose-bed.ico
            -DVERSION=${version} -DPRODUCT_CODE=${product_code} -DOUTPUT=${output}
            -DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/${target}-stage
            -P ${PROJECT_SOURCE_DIR}/packaging/windows/make-msi.cmake
        DEPENDS ${exe} ${source} ${PROJECT_SOURCE_DIR}/ui/images/rose-bed.ico
            ${PROJECT_SOURCE_DIR}/packaging/windows/make-msi.cmake
        COMMENT "Packing ${exe} as version ${version} into ${output}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
