#pragma once

class QPrinter;

namespace kit {

// The one printer every print goes to, so that the printer and paper a person chose in
// one print panel are offered again in the next.
QPrinter& sharedPrinter();

}  // namespace kit
