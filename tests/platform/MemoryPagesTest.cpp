#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

#include "platform/MemoryPages.h"

namespace {

const std::size_t kPageSize = std::size_t(sysconf(_SC_PAGESIZE));

// Anonymous memory of small pages, unmapped at the end.
class Pages {
  public:
    explicit Pages(std::size_t count) : count_(count) {
        void* memory =
            mmap(nullptr, bytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data_ = memory == MAP_FAILED ? nullptr : static_cast<char*>(memory);
        if (data_ != nullptr) {
            madvise(data_, bytes(), MADV_NOHUGEPAGE);
        }
    }
    ~Pages() {
        if (data_ != nullptr) {
            munmap(data_, bytes());
        }
    }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

    bool mapped() const { return data_ != nullptr; }
    volatile char& page(std::size_t index) { return data_[index * kPageSize]; }
    bool resident(std::size_t index) const {
        unsigned char state = 0;
        return mincore(data_ + index * kPageSize, kPageSize, &state) == 0 && (state & 1) != 0;
    }

  private:
    std::size_t bytes() const { return count_ * kPageSize; }

    std::size_t count_;
    char* data_ = nullptr;
};

bool systemCanClaimPages() {
    Pages probe(1);
    probe.page(0) = 1;
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap >= 0) {
        close(pagemap);
    }
    return probe.mapped() && pagemap >= 0 &&
           madvise(const_cast<char*>(&probe.page(0)), kPageSize, MADV_POPULATE_WRITE) == 0;
}

void forkChildThatExits() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

long faultsSoFar() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Adds one to the first byte of each page and returns the faults that took.
long faultsIncrementing(Pages& pages, std::size_t first, std::size_t end) {
    const long before = faultsSoFar();
    for (std::size_t index = first; index < end; ++index) {
        pages.page(index) = char(pages.page(index) + 1);
    }
    return faultsSoFar() - before;
}

// Far fewer faults than pages written: a sanitizer's own memory may still take some.
long fewFaults(std::size_t pagesWritten) {
    return long(pagesWritten / 4);
}

// Skipped where the system cannot populate pages for writing.
class MemoryPages : public testing::Test {
  protected:
    void SetUp() override {
        if (!systemCanClaimPages()) {
            GTEST_SKIP() << "the system cannot populate pages for writing";
        }
    }
};

}  // namespace

TEST_F(MemoryPages, WrittenPagesTakeNoFaultAfterAForkOnceClaimedAndKeepTheirContent) {
    constexpr std::size_t kCount = 256;
    Pages pages(kCount);
    for (std::size_t index = 0; index < kCount; ++index) {
        pages.page(index) = char(index % 100);
    }
    forkChildThatExits();

    const long unclaimed = faultsIncrementing(pages, 0, kCount / 2);
    platform::ClaimForkedPages();
    const long claimed = faultsIncrementing(pages, kCount / 2, kCount);

    EXPECT_GE(unclaimed, long(kCount / 2) * 9 / 10);
    EXPECT_LT(claimed, fewFaults(kCount / 2));
    for (std::size_t index = 0; index < kCount; ++index) {
        ASSERT_EQ(pages.page(index), char(index % 100 + 1)) << "page " << index;
    }
}

TEST_F(MemoryPages, ClaimingLeavesPagesNeverWrittenOutOfMemory) {
    constexpr std::size_t kCount = 64;
    Pages pages(kCount);
    pages.page(0) = 1;
    forkChildThatExits();

    platform::ClaimForkedPages();

    EXPECT_TRUE(pages.resident(0));
    std::vector<std::size_t> resident;
    for (std::size_t index = 1; index < kCount; ++index) {
        if (pages.resident(index)) {
            resident.push_back(index);
        }
    }
    EXPECT_TRUE(resident.empty()) << resident.size() << " pages never written are in memory";
}

TEST_F(MemoryPages, PreparedPagesTakeNoFaultWhenWrittenAndKeepTheirContent) {
    constexpr std::size_t kCount = 128;
    Pages pages(kCount);
    pages.page(0) = 41;

    platform::PrepareForWriting(const_cast<char*>(&pages.page(0)), kCount * kPageSize);
    const long faults = faultsIncrementing(pages, 0, kCount);

    EXPECT_LT(faults, fewFaults(kCount));
    EXPECT_EQ(pages.page(0), 42);
    EXPECT_EQ(pages.page(kCount - 1), 1);
}
