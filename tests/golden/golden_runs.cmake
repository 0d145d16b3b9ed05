# The golden runs: a name for each NAME.answers beside this file, and the decimal separator its
# report is written with (golden_files.h reads the same rule).
file(GLOB LU_GOLDEN_RUNS RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/*.answers)
list(TRANSFORM LU_GOLDEN_RUNS REPLACE "\\.answers$" "")
set(LU_GOLDEN_DIR ${CMAKE_CURRENT_LIST_DIR})

# The comma where the name ends in "-comma", else the full stop.
function(lu_golden_separator name result)
  if(name MATCHES "-comma$")
    set(${result} "," PARENT_SCOPE)
  else()
    set(${result} "." PARENT_SCOPE)
  endif()
endfunction()

# A test program that reads the golden files through golden_files.h.
function(lu_read_golden_files target)
  list(JOIN LU_GOLDEN_RUNS " " runs)
  target_compile_definitions(${target} PRIVATE LU_GOLDEN_DIR="${LU_GOLDEN_DIR}"
                                               LU_GOLDEN_RUNS="${runs}")
endfunction()
