// The artwork itself is compiled in by qt_add_resources; this library only carries it.
namespace kestrel {
extern const int kResourcesVersion;
const int kResourcesVersion = 1;
} // namespace kestrel
