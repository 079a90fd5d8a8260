// Fontconfig leaks a few hundred bytes while parsing its configuration, once per process and
// out of our reach. The leak checker reads this hook at exit; other builds never call it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
