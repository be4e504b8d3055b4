# Builds the MSI (cmake -P, called by rose_add_msi in cmake/windows-msi.cmake).
# wixl takes only file names relative to its working folder: the program and
# the icon are staged in a folder of their own first.
foreach(var WIXL MSIBUILD WXS EXE ICON VERSION PRODUCT_CODE OUTPUT STAGE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "make-msi.cmake: ${var} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY_FILE ${EXE} ${STAGE}/rose-bed.exe)
file(COPY_FILE ${ICON} ${STAGE}/rose-bed.ico)

# Apps & features shows the size in kilobytes.
file(SIZE ${EXE} bytes)
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

file(REMOVE ${OUTPUT})
execute_process(COMMAND ${WIXL} --arch x64 --output ${OUTPUT}
        -D Version=${VERSION} -D ProductCode=${PRODUCT_CODE} -D SizeKB=${kilobytes}
        -D Exe=rose-bed.exe -D Icon=rose-bed.ico ${WXS}
    WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${OUTPUT})
    message(FATAL_ERROR "wixl failed (${status})")
endif()

# Runs msibuild's SQL queries (the arguments after `what`) on the package; on a
# failure the package is removed and the build stops, saying what it could not do.
function(update_package what)
    set(queries)
    foreach(query IN LISTS ARGN)
        list(APPEND queries -q "${query}")
    endforeach()
    execute_process(COMMAND ${MSIBUILD} ${OUTPUT} ${queries} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        file(REMOVE ${OUTPUT})
        message(FATAL_ERROR "msibuild could not ${what} (${status})")
    endif()
endfunction()

# wixl leaves the program's version out of the File table: without it Windows
# Installer would treat rose-bed.exe as an unversioned file when it decides
# whether to replace it.
string(REPLACE "." ";" parts "${VERSION}.0.0.0")
list(SUBLIST parts 0 4 parts)
list(JOIN parts "." file_version)
update_package("set the program's version"
    "UPDATE `File` SET `Version` = '${file_version}' WHERE `File` = 'rose_bed.exe'")

# wixl makes every custom action deferred and runs it after InstallFinalize,
# whatever the source says: the one that sets ARPINSTALLLOCATION must run at
# once (type 51, a property set from a formatted text) and right after the
# costing has resolved INSTALLDIR, before RegisterProduct writes the entry.
update_package("place the install location's action"
    "UPDATE `CustomAction` SET `Type` = 51 WHERE `Action` = 'SetInstallLocation'"
    "UPDATE `InstallExecuteSequence` SET `Sequence` = 1001 WHERE `Action` = 'SetInstallLocation'")
