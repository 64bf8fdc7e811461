// A module library for the dynamic loader's tests: loading it marks the
// process environment, as a real module's static objects fill the registries.
#include <cstdlib>

namespace {

struct LoadMark
{
    LoadMark() { ::setenv("NQ_LOADER_PROBE_" LOADER_PROBE_NAME, "1", 1); }
};

const LoadMark mark;

} // namespace
