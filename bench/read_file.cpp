// The floor of identify's whole-file read where there is no `cat` to compare with (Windows,
// Wine): reads the file named in pieces of 128 KiB, as `cat` does, and throws them away.
#include <fcntl.h>
#include <vector>

#ifdef _WIN32
#include <io.h>
#define KESTREL_OPEN _open
#define KESTREL_READ _read
#define KESTREL_CLOSE _close
constexpr int kReadOnly = _O_RDONLY | _O_BINARY;
#else
#include <unistd.h>
#define KESTREL_OPEN ::open
#define KESTREL_READ ::read
#define KESTREL_CLOSE ::close
constexpr int kReadOnly = O_RDONLY;
#endif

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 1;
    const int handle = KESTREL_OPEN(argv[1], kReadOnly);
    if (handle < 0)
        return 2;
    std::vector<char> piece(std::size_t{128} << 10);
    for (;;) {
        const auto got = KESTREL_READ(handle, piece.data(), static_cast<unsigned>(piece.size()));
        if (got <= 0) {
            KESTREL_CLOSE(handle);
            return got < 0 ? 2 : 0;
        }
    }
}
