/*
 * Builds the path of an effect's DLL, whose 32bit or 64bit ending follows the test's own pointer
 * size.
 */
#pragma once

#include <string>

#include "core/system.h"
#include "core/text.h"

namespace ko::test {

inline std::string library_path(const std::string& effect) {
    return format("%splugins\\zemu_%s_%zubit.dll", module_path().c_str(), effect.c_str(), sizeof(void*) * 8);
}

}  // namespace ko::test
