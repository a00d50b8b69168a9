/*
 * Gives the framework its locks, module details, skin resource, clock and messages on Linux. Tests
 * steer it through two pieces of shared state: the module's file name and the time skipped so far.
 */
#include "core/system.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "core/files.h"
#include "core/lock.h"
#include "core/text.h"
#include "tests/support/stand_in/core/stand_in.h"

namespace ko {
namespace {

// Has no lock, so set it while no other thread reads it.
std::string file_name = "zemu_stand_in.dll";
std::atomic<std::int64_t> skipped_us = 0;

class mutex_lock final : public lock {
public:
    void acquire() override { mutex_.lock(); }
    void release() override { mutex_.unlock(); }

private:
    // Recursive, so a thread that holds the lock may acquire it again; it must release it as many
    // times.
    std::recursive_mutex mutex_;
};

}  // namespace

void stand_in::set_module_file_name(std::string name) { file_name = std::move(name); }

void stand_in::skip_time(std::chrono::microseconds time) { skipped_us += time.count(); }

std::unique_ptr<lock> create_lock() { return std::make_unique<mutex_lock>(); }

native_handle module_handle() { return nullptr; }

std::string module_path() { return std::string(".") + path_separator(); }

std::string module_file_name() { return file_name; }

std::span<const std::uint8_t> module_resource(const char* name, const char* type) {
    // Read at the first call and kept until the process ends, so the spans handed out stay valid.
    static const file_blob skin(ZEMU_SKIN_ARCHIVE);
    return equals_nocase(name, "skins/standard") && equals_nocase(type, "zarc") ? skin.bytes() : byte_span();
}

thread_id current_thread() { return gettid(); }

void yield_thread() { std::this_thread::yield(); }

std::int64_t monotonic_time_us() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The real clock plus what tests skipped: after a skip of 50 ms the time reads 50000 more.
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count() + skipped_us;
}

void message_box(native_handle /*owner*/, const std::string& caption, const std::string& text, int level) {
    // Messages with a level above 0 are dropped.
    if (level <= 0) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace ko
