// A host may have set a locale whose numbers have a decimal comma. The configuration file means the same there.
#include <gtest/gtest.h>

#include "core/files.h"
#include "core/geometry.h"
#include "tests/support/comma_locale.h"
#include "tests/support/test_host.h"

namespace ko::test {
namespace {

std::string config_path() { return product_folder(folder_scope::per_user).value() + "config.kodb.txt"; }

point editor_size(const test_host& host) {
    vst::editor_rect* announced = nullptr;
    host.dispatch(vst::opcode::edit_get_rect, 0, 0, &announced);
    return announced ? point{announced->right, announced->bottom} : point{};
}

// What the editor writes where there is no configuration, and how large it is with a scale that has decimals.
struct first_run {
    std::string written;
    point default_size;
    point scaled_size;

    friend bool operator==(const first_run&, const first_run&) = default;
};

first_run run_for_the_first_time() {
    const std::string effect = built_effects().front();
    remove_file(config_path());
    first_run seen;
    seen.default_size = editor_size(test_host(effect));
    seen.written = file_blob(config_path()).text();
    save_file(config_path(), as_bytes("gui scale = 1.5;"), if_exists::replace);
    seen.scaled_size = editor_size(test_host(effect));
    remove_file(config_path());
    return seen;
}

TEST(configuration_file, means_the_same_where_numbers_have_a_decimal_comma) {
    const first_run usual = run_for_the_first_time();
    ASSERT_NE(usual.scaled_size, usual.default_size);
    const comma_locale decimal_comma;
    EXPECT_EQ(run_for_the_first_time(), usual);
}

}  // namespace
}  // namespace ko::test
