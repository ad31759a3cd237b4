#include "trivia/ConnectTrivia.h"

#include "app/WindowKinds.h"
#include "app/WindowSeams.h"
#include "trivia/TriviaWindow.h"

namespace trivia {

void ConnectToApplication() {
    app::WindowSeams& seams = app::windowSeams();
    seams.TriviaWindow = [] { app::bringForward(TriviaWindow::Instance()); };
    seams.TriviaWindow_ScoreResultCanvas = []() -> QWidget* {
        TriviaWindow* window = TriviaWindow::ExistingInstance();
        return window != nullptr ? window->ScoreResultCanvas : nullptr;
    };
}

}  // namespace trivia
