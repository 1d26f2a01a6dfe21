// The heap's settings, read by jemalloc when it starts (the optimised builds link it as their allocator).
// Transparent huge pages for the heap and its own records: a crowd's objects lie on so many small pages that
// the address translations cost more than the frame's work. Pages are still given back as jemalloc decays
// them; on a kernel that offers no huge pages the setting does nothing.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "thp:always,metadata_thp:auto";
}
