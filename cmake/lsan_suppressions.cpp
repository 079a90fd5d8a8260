// Linked into every executable we build. Fontconfig keeps a little memory from parsing its configuration for the whole process,
// beyond our reach; the leak checker reads this hook at exit and other builds ignore it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// The list of suppressions used is not a finding; printed at exit, it would land in the
// middle of what the program itself wrote on stderr (which tests read line by line).
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
