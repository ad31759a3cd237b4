#include "platform/MemoryPages.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {
namespace {

struct Range {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

// Larger mappings are reservations, such as a sanitizer's shadow memory, not memory in use;
// walking their page table entries would take long.
constexpr std::uintptr_t kLargestClaimedMapping = std::uintptr_t(4) << 30;

// A line of /proc/self/maps for private, writable memory of no file, or of the heap.
bool isPrivateAnonymousMemory(const QByteArray& line, Range& range) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 5) {
        return false;
    }
    const QByteArray& permissions = fields[1];
    const bool privateWritable = permissions.size() == 4 && permissions[0] == 'r' &&
                                 permissions[1] == 'w' && permissions[3] == 'p';
    const bool anonymous = fields[4] == "0" && (fields.size() == 5 || fields[5] == "[heap]");
    const QList<QByteArray> bounds = fields[0].split('-');
    if (!privateWritable || !anonymous || bounds.size() != 2) {
        return false;
    }
    bool startRead = false;
    bool endRead = false;
    range.start = bounds[0].toULongLong(&startRead, 16);
    range.end = bounds[1].toULongLong(&endRead, 16);
    return startRead && endRead && range.start < range.end &&
           range.end - range.start <= kLargestClaimedMapping;
}

// A page in memory that this process alone maps: a written page, not the shared zero page
// a read of untouched memory maps.
bool writtenPage(std::uint64_t pagemapEntry) {
    constexpr std::uint64_t kPresent = std::uint64_t(1) << 63;
    constexpr std::uint64_t kExclusive = std::uint64_t(1) << 56;
    return (pagemapEntry & kPresent) != 0 && (pagemapEntry & kExclusive) != 0;
}

// Makes the written pages of the range writable again, a run of them per call; a range
// unmapped meanwhile only makes the calls fail.
void claimWrittenPages(int pagemap, Range range, std::size_t pageSize) {
    std::array<std::uint64_t, 4096> entries{};
    for (std::uintptr_t first = range.start; first < range.end;
         first += entries.size() * pageSize) {
        const std::size_t pages = std::min(entries.size(), (range.end - first) / pageSize);
        const off_t at = off_t(first / pageSize * sizeof(std::uint64_t));
        const ssize_t read = pread(pagemap, entries.data(), pages * sizeof(std::uint64_t), at);
        const std::size_t known = read > 0 ? std::size_t(read) / sizeof(std::uint64_t) : 0;
        std::size_t page = 0;
        while (page < known) {
            while (page < known && !writtenPage(entries[page])) {
                ++page;
            }
            const std::size_t runStart = page;
            while (page < known && writtenPage(entries[page])) {
                ++page;
            }
            if (page > runStart) {
                madvise(reinterpret_cast<void*>(first + runStart * pageSize),
                        (page - runStart) * pageSize, MADV_POPULATE_WRITE);
            }
        }
    }
}

}  // namespace

void ClaimForkedPages() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0 || !maps.open(QIODevice::ReadOnly)) {
        if (pagemap >= 0) {
            close(pagemap);
        }
        return;
    }
    const std::size_t pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray& line : lines) {
        Range range;
        if (isPrivateAnonymousMemory(line, range)) {
            claimWrittenPages(pagemap, range, pageSize);
        }
    }
    close(pagemap);
}

void PrepareForWriting(void* start, std::size_t bytes) {
    const std::uintptr_t pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first =
        (reinterpret_cast<std::uintptr_t>(start) + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end =
        (reinterpret_cast<std::uintptr_t>(start) + bytes) / pageSize * pageSize;
    if (first < end) {
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
}

void GrowHeapsInLargeSteps() {
    constexpr int kHeapGrowthBytes = 16 * 1024 * 1024;
    mallopt(M_TOP_PAD, kHeapGrowthBytes);
}

}  // namespace platform
