// What the system's libraries keep until the process ends, which LeakSanitizer should not report.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\n"
         "leak:<unknown module>\n";  // The graphics driver, which is unloaded by then.
}
