// Linked into sanitized programs only. The graphics driver keeps memory in its own globals; once it
// is unloaded the leak checker can no longer see them, and would blame us. So nothing is unloaded.
extern "C" int dlclose(void*) { return 0; }
