// The number core of rose-bed: number format settings from the user's locale,
// reading and writing decimal numbers, and the side-length caption. Link the
// rose_calc library.
#pragma once

#include "calc/number_format.h"
#include "calc/read_decimal.h"
#include "calc/side_length.h"
#include "calc/write_decimal.h"
#include "core/exceptions.h"
#include "core/fp_mode.h"
