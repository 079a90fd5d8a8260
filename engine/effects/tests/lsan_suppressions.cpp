// Fontconfig keeps a few hundred bytes from parsing its configuration until the process
// ends, out of our reach. The leak checker reads this hook at exit; other builds ignore it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
