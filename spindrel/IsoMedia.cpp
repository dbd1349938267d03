/*
 * Finds a movie's length by walking the file's boxes: movieDuration checks that the first box has
 * a familiar type, finds moov at the top level and mvhd inside it, then divides the duration there
 * by its time scale. readBox turns a header into checked offsets and findBox steps from one box's
 * end to the next. Of the contents, just the start of mvhd is read, so a large mdat costs no more
 * than its header.
 */
#include "spindrel/IsoMedia.h"

#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace spindrel::iso {

namespace {

// A file of this many boxes at one level is not one we read; ffprobe may.
constexpr int kMaxBoxes = 4096;

uint32_t fourCc(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8
        | uint32_t(uint8_t(text[3]));
}

uint64_t bigEndian(const unsigned char* p, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

// Owns the descriptor, hence no copying: a second owner would close it again. A path that cannot
// be opened or is no regular file leaves the size at 0, which movieDuration turns into -1.
class File final
{
public:
    explicit File(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat st;
        if (m_fd >= 0 && ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode))
            m_size = uint64_t(st.st_size);
    }
    ~File()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    uint64_t size() const { return m_size; }
    bool read(uint64_t at, unsigned char* out, size_t count) const
    {
        // Subtracting from the size, instead of adding at and count, keeps a huge offset from
        // wrapping round and passing the check.
        if (m_fd < 0 || at > m_size || count > m_size - at)
            return false;
        size_t done = 0;
        while (done < count) {
            const ssize_t n = ::pread(m_fd, out + done, count - done, off_t(at + done));
            // pread may return less than asked, so the loop goes on; 0 here means the file became
            // shorter after its size was taken.
            if (n <= 0)
                return false;
            done += size_t(n);
        }
        return true;
    }

private:
    int m_fd = -1;
    uint64_t m_size = 0;
};

struct Box
{
    uint32_t type = 0;
    uint64_t start = 0; // of the box
    uint64_t body = 0;  // of its content
    uint64_t end = 0;
};

// The box at `at`, which must lie wholly before `limit`.
bool readBox(const File& file, uint64_t at, uint64_t limit, Box& box)
{
    unsigned char head[16];
    if (limit < at || limit - at < 8 || !file.read(at, head, 8))
        return false;
    uint64_t size = bigEndian(head, 4);
    uint64_t header = 8;
    // A 32-bit size of 1 means the real size follows the type in 8 more bytes; 0 means the box
    // runs to the end of what encloses it.
    if (size == 1) {
        if (limit - at < 16 || !file.read(at + 8, head + 8, 8))
            return false;
        size = bigEndian(head + 8, 8);
        header = 16;
    } else if (size == 0) {
        size = limit - at;
    }
    // The size counts the header too, so an accepted box ends at least 8 bytes after its start and
    // findBox moves forward with each step.
    if (size < header || size > limit - at)
        return false;
    box.type = uint32_t(bigEndian(head + 4, 4));
    box.start = at;
    box.body = at + header;
    box.end = at + size;
    return true;
}

// Finds the first box of `type` among the boxes between `from` and `limit`.
bool findBox(const File& file, uint64_t from, uint64_t limit, uint32_t type, Box& found)
{
    uint64_t at = from;
    for (int count = 0; at < limit && count < kMaxBoxes; ++count) {
        Box box;
        if (!readBox(file, at, limit, box))
            return false;
        if (box.type == type) {
            found = box;
            return true;
        }
        at = box.end;
    }
    return false;
}

bool startsLikeIsoMedia(const File& file)
{
    Box first;
    if (!readBox(file, 0, file.size(), first))
        return false;
    for (const uint32_t type : {fourCc("ftyp"), fourCc("moov"), fourCc("mdat"), fourCc("free"), fourCc("skip"),
                                fourCc("wide"), fourCc("styp")}) {
        if (first.type == type)
            return true;
    }
    return false;
}

} // namespace

double movieDuration(const std::string& path)
{
    const File file(path);
    if (file.size() < 8 || !startsLikeIsoMedia(file))
        return -1;
    Box moov;
    Box mvhd;
    if (!findBox(file, 0, file.size(), fourCc("moov"), moov) || !findBox(file, moov.body, moov.end, fourCc("mvhd"), mvhd))
        return -1;
    // A full box: version and flags, then times, time scale and duration, 32 or 64 bits wide.
    unsigned char h[32];
    if (mvhd.end - mvhd.body < 20 || !file.read(mvhd.body, h, 1))
        return -1;
    const int version = h[0];
    const size_t need = version == 1 ? 32 : 20;
    if (version > 1 || mvhd.end - mvhd.body < need || !file.read(mvhd.body, h, need))
        return -1;
    const uint64_t scale = version == 1 ? bigEndian(h + 20, 4) : bigEndian(h + 12, 4);
    const uint64_t length = version == 1 ? bigEndian(h + 24, 8) : bigEndian(h + 16, 4);
    // All bits set marks a duration the writer did not know.
    const uint64_t unknown = version == 1 ? UINT64_MAX : UINT32_MAX;
    if (scale == 0 || length == 0 || length == unknown)
        return -1;
    return double(length) / double(scale);
}

} // namespace spindrel::iso
