#include "core/system.h"

#include <windows.h>

#include "core/lock.h"
#include "core/win32/wide_text.h"

namespace {

HMODULE this_module = nullptr;  // stays null in a program, where Windows takes that to mean the program itself

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) this_module = module;
    return TRUE;
}

namespace ko {
namespace {

class critical_section final : public lock {
public:
    critical_section() { InitializeCriticalSection(&section_); }
    ~critical_section() override {
        // Waits for a holder to finish.
        EnterCriticalSection(&section_);
        LeaveCriticalSection(&section_);
        DeleteCriticalSection(&section_);
    }

    void acquire() override { EnterCriticalSection(&section_); }
    void release() override { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_{};
};

std::string module_full_name() {
    std::wstring name(4096, L'\0');
    name.resize(GetModuleFileNameW(this_module, name.data(), static_cast<DWORD>(name.size())));
    return to_utf8(name);
}

}  // namespace

std::unique_ptr<lock> create_lock() { return std::make_unique<critical_section>(); }

native_handle module_handle() { return this_module ? this_module : GetModuleHandleW(nullptr); }

std::string module_path() {
    const std::string name = module_full_name();
    return name.substr(0, name.rfind('\\') + 1);
}

std::string module_file_name() { return module_full_name().substr(module_path().size()); }

std::span<const std::uint8_t> module_resource(const char* name, const char* type) {
    HRSRC found = FindResourceW(this_module, to_wide(name).c_str(), to_wide(type).c_str());
    HGLOBAL loaded = found ? LoadResource(this_module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(this_module, found)};
}

thread_id current_thread() { return GetCurrentThreadId(); }

void yield_thread() {
    // A thread of lower priority on another core gets no turn from SwitchToThread alone.
    if (!SwitchToThread()) Sleep(1);
}

std::int64_t monotonic_time_us() {
    LARGE_INTEGER counter;
    LARGE_INTEGER counts_per_second;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&counts_per_second);
    // counter * 1000 / counts_per_ms, in two halves so that a long uptime cannot overflow it.
    const std::int64_t counts_per_ms = counts_per_second.QuadPart / 1000;
    return counter.QuadPart / counts_per_ms * 1000 + counter.QuadPart % counts_per_ms * 1000 / counts_per_ms;
}

void message_box(native_handle owner, const std::string& caption, const std::string& text, int level) {
    if (level <= 0) MessageBoxW(static_cast<HWND>(owner), to_wide(text).c_str(), to_wide(caption).c_str(), MB_OK);
}

}  // namespace ko
