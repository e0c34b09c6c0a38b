// Fontconfig keeps its tables until the process ends, which LeakSanitizer should not report.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\n";
}
