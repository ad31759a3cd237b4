// The comparison layout of software; three blocks run only when some compared title has
// the block's first key.
#include "compare/ComparisonLayouts.h"

namespace compare {

namespace {

constexpr LayoutEntry kSoftware[] = {
    Heading("Overview"),
    Row("Introduced", "Introduction"),
    Row("Model Number", "FamilyNumber"),
    PriceRow(),
    Row("System Requirements", "SystemRequirements"),
    Row("Supported Devices", "SupportedDevices"),
    Row("Order Number", "OrderNumber"),
    Row("Distribution", "MacOSMedia"),
    WithContentOf("ProcessorArchitectureSupport", Heading("Architecture")),
    WithContentOf("ProcessorArchitectureSupport",
                  Row("Processor Support", "ProcessorArchitectureSupport")),
    WithContentOf("ProcessorArchitectureSupport",
                  Row("Application Support", "AppArchitectureSupport")),
    WithContentOf("AppleShareServices", Heading("Services")),
    WithContentOf("AppleShareServices", Row("Services", "AppleShareServices")),
    WithContentOf("AppleShareServices",
                  Row("Maximum Users and Groups", "AppleShareMaxUsersGroups")),
    WithContentOf("AppArchitecture", Heading("Software")),
    WithContentOf("AppArchitecture", Row("Architecture", "AppArchitecture")),
    WithContentOf("AppArchitecture", Row("Photo Formats", "PhotoFormats")),
    WithContentOf("AppArchitecture", Row("Video Recording Formats", "VideoRecordingFormat")),
    Heading("Versions"),
    Row("Versions", "MacOSVersions"),
};

}  // namespace

Layout SoftwareLayout() {
    return kSoftware;
}

}  // namespace compare
