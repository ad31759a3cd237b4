#pragma once

namespace trivia {

// Lets the application core open the trivia window and repaint its score ring.
void ConnectToApplication();

}  // namespace trivia
