// Under the address sanitizer, a loader that asks for more memory than any honest file needs, because a
// damaged file claims a great size, is reported at once rather than handed pages that are never touched.

#if defined(__SANITIZE_ADDRESS__)
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,readability-identifier-naming)
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256"; }
#endif
