#pragma once

namespace dialogs {

// Lets the application core open the Go To sheet, the feedback window and the about boxes.
void ConnectToApplication();

}  // namespace dialogs
