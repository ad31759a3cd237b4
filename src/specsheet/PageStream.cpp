#include "specsheet/PageStream.h"

#include "specsheet/PageHandover.h"
#include "store/VXError.h"

namespace InfoWindowMethods {

specsheet::PageStream* iPhoneExportText = nullptr;
bool RowBackground = false;
QString PendingHeader;

}  // namespace InfoWindowMethods

namespace specsheet {

PageStream::PageStream() : enclosing_(InfoWindowMethods::iPhoneExportText) {
    text_.reserve(16 * 1024);
    InfoWindowMethods::iPhoneExportText = this;
    InfoWindowMethods::RowBackground = false;
}

PageStream::~PageStream() {
    InfoWindowMethods::iPhoneExportText = enclosing_;
}

void PageStream::WriteLine(const QString& line) {
    text_ += line;
    text_ += QLatin1Char('\n');
}

bool PageStream::SaveAsPageHandover() const {
    return WritePageHandover(text_);
}

void WritePageLine(const QString& line) {
    if (InfoWindowMethods::iPhoneExportText == nullptr) {
        throw VXError(QStringLiteral("No page is open for writing"));
    }
    InfoWindowMethods::iPhoneExportText->WriteLine(line);
}

}  // namespace specsheet
