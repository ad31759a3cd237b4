#include "seams/Seam.h"

#include <algorithm>
#include <cstdio>

namespace seams {
namespace {

std::vector<SeamBase*>& seamList() {
    static std::vector<SeamBase*> list;
    return list;
}

}  // namespace

SeamBase::SeamBase(const char* name) : name_(name) {
    seamList().push_back(this);
}

SeamBase::~SeamBase() {
    std::erase(seamList(), this);
}

void SeamBase::reportUnset() const {
    if (!reported_.exchange(true)) {
        std::fprintf(stderr, "Vellotrix: %s is not connected\n", name_);
    }
}

const std::vector<SeamBase*>& allSeams() {
    return seamList();
}

void clearAllSeams() {
    for (SeamBase* seam : seamList()) {
        seam->clear();
        seam->reported_ = false;
    }
}

}  // namespace seams
