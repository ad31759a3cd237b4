#include "seams/NotBuiltYet.h"

namespace seams {

// One name a line, so that removals side by side merge cleanly.
const std::vector<std::string_view>& notBuiltYet() {
    static const std::vector<std::string_view> names = {
        "AboutBox",
        "AboutBox2",
        "Compare_LoadComparison",
        "FeedbackWindow",
        "GoToModel",
        "IWCWBuildComparison",
        "ModelWindow",
        "ModelWindow_ChangeViewsToLastView",
        "MyModelWindow",
        "PerformanceResults4",
        "PerformanceResults4_RefreshColors",
        "Preferences",
        "TriviaWindow",
        "TriviaWindow_ScoreResultCanvas",
        "checkForUpdates",
    };
    return names;
}

}  // namespace seams
