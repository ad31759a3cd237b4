#pragma once

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

namespace seams {

// One call from a lower layer up to a higher one, by the callee's name. The program's
// wiring fills it; it has no behaviour of its own. Called while unset, it writes one line
// to stderr naming itself (the first time only) and gives an empty result.
class SeamBase {
  public:
    SeamBase(const SeamBase&) = delete;
    SeamBase& operator=(const SeamBase&) = delete;

    const char* name() const { return name_; }
    virtual bool isSet() const = 0;
    explicit operator bool() const { return isSet(); }

  protected:
    explicit SeamBase(const char* name);
    ~SeamBase();

    void reportUnset() const;

  private:
    friend void clearAllSeams();
    virtual void clear() = 0;

    const char* name_;
    mutable std::atomic<bool> reported_ = false;
};

template <typename Signature>
class Seam;

template <typename Result, typename... Arguments>
class Seam<Result(Arguments...)> final : public SeamBase {
  public:
    using Function = std::function<Result(Arguments...)>;

    explicit Seam(const char* name) : SeamBase(name) {}

    Seam& operator=(Function function) {
        function_ = std::move(function);
        return *this;
    }

    bool isSet() const override { return bool(function_); }

    Result operator()(Arguments... arguments) const {
        if (!function_) {
            reportUnset();
            return Result();
        }
        return function_(std::forward<Arguments>(arguments)...);
    }

  private:
    void clear() override { function_ = nullptr; }

    Function function_;
};

// Every seam there is, in the order of their declaration.
const std::vector<SeamBase*>& allSeams();
// Unsets every seam and forgets which were reported (tests).
void clearAllSeams();

}  // namespace seams
