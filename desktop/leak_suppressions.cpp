// The leak checker's built-in suppressions for sanitizer builds of the program, so that a
// windowed run ends clean without options: D-Bus keeps a buffer from SDL's session-bus
// connection until the process ends. (The X and GL libraries stay loaded to the end, see
// platform/sdl/host/sanitizer_support.h, and what they keep is then still reachable.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// ...and no table of the suppressions used on every exit.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
