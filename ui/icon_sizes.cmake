# The sizes of the application icon, largest first: the generator draws them,
# the program carries them as resources and sets them on its window, and the
# install rules put them into the icon theme. C++ reads them as the macro
# ROSE_ICON_SIZES (a comma-separated list) through rose_icon_sizes().
set(ROSE_ICON_SIZES 256 128 64 48 32 16)

function(rose_icon_sizes target scope)
    list(JOIN ROSE_ICON_SIZES "," sizes)
    target_compile_definitions(${target} ${scope} "ROSE_ICON_SIZES=${sizes}")
endfunction()
