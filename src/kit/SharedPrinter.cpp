#include "kit/SharedPrinter.h"

#include <QPrinter>

namespace kit {

QPrinter& sharedPrinter() {
    // Kept to the end of the process: a printer must not outlive the application object
    // in a static's destructor.
    static auto* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

}  // namespace kit
