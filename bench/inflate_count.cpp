// Counts the zlib streams a process inflates: loaded beside a program (LD_PRELOAD), it takes
// zlib's calls that start a stream (inflateInit, inflateInit2, inflateReset, inflateReset2;
// zlib's own calls among them not counted again) on to zlib, and prints the count on stderr
// when the program ends:
//   LD_PRELOAD=build/release/bench/libbench_inflate_count.so build/release/desktop/parlour ...
#include <dlfcn.h>
#include <zlib.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<long> streams{0};
thread_local int inside = 0;  // depth of counted calls on this thread

template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

template <typename F, typename... Args>
int counted(F f, Args... args) {
    if (inside == 0) ++streams;
    ++inside;
    int r = f(args...);
    --inside;
    return r;
}

struct Report {
    ~Report() { std::fprintf(stderr, "inflate streams: %ld\n", streams.load()); }
} report;

}  // namespace

extern "C" {

int inflateInit_(z_streamp s, const char* version, int size) {
    static auto f = next<int (*)(z_streamp, const char*, int)>("inflateInit_");
    return counted(f, s, version, size);
}
int inflateInit2_(z_streamp s, int bits, const char* version, int size) {
    static auto f = next<int (*)(z_streamp, int, const char*, int)>("inflateInit2_");
    return counted(f, s, bits, version, size);
}
int inflateReset(z_streamp s) {
    static auto f = next<int (*)(z_streamp)>("inflateReset");
    return counted(f, s);
}
int inflateReset2(z_streamp s, int bits) {
    static auto f = next<int (*)(z_streamp, int)>("inflateReset2");
    return counted(f, s, bits);
}

}  // extern "C"
