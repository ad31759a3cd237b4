#pragma once

namespace app {
class SingleInstance;
}  // namespace app

namespace program {

// Makes every connection of the program: fills the seam registry's slots with the parts
// that answer them and connects the notifications between the parts. The application
// object must exist. The program's entry calls it once before the event loop; tests of
// the whole program call it too.
void ConnectProgram(app::SingleInstance& instance);

}  // namespace program
