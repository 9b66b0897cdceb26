// Leaks one allocation made inside the desktop bus library, as a run in a real window does, and
// exits 0. Run under the suppression file, the leak checker must stay quiet; without it, it
// reports the leak and the exit code is not 0.
#include <dlfcn.h>

#include <cstdio>

namespace {

using EscapeValue = char* (*)(const char*);

constexpr int kSkipped = 77;  // the tests' SKIP_RETURN_CODE

// Out of line, so that no copy of the pointer outlives the call on the stack.
[[gnu::noinline]] void LeakInsideTheLibrary(EscapeValue escape) {
    char* leaked = escape("velmora test");
    if (leaked == nullptr) std::puts("no allocation");
}

}  // namespace

int main() {
    void* library = ::dlopen("libdbus-1.so.3", RTLD_NOW);
    if (library == nullptr) {
        std::puts("libdbus-1.so.3 is not installed; nothing to check");
        return kSkipped;
    }
    auto escape = reinterpret_cast<EscapeValue>(::dlsym(library, "dbus_address_escape_value"));
    if (escape == nullptr) return 1;
    LeakInsideTheLibrary(escape);
    // The library stays loaded, so its frames can be named when the leaks are reported at exit.
    return 0;
}
