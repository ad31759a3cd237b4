#include "import/NewEntryStamp.h"

#include "mymodels/SQLDateTime.h"
#include "platform/Clock.h"
#include "store/GenerateUUID.h"

namespace importing {

QString NewEntryUUID() {
    return InfoWindowMethods::VXGenerateUUID();
}

QString ImportTimeText() {
    return mymodels::SQLDateTimeText(platform::Clock::now());
}

}  // namespace importing
