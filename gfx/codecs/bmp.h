#pragma once

#include "core/bytes.h"

namespace ko {

// Whether bitmap::decode() takes the data for a BMP file.
bool bmp_check_header(byte_span data);

}  // namespace ko
