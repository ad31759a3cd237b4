// The specification sheet of the operating systems and applications.
#include <array>

#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

namespace {

// Used alone for the AppleShare template and as the first half of the server sections.
void writeServices(SheetWriter& out) {
    WriteSection(out, "Services",
                 {{"Services", "AppleShareServices"},
                  {"Maximum Users and Groups", "AppleShareMaxUsersGroups"}});
}

void writeArchitecture(SheetWriter& out) {
    WriteSection(out, "Architecture",
                 {{"Processor Support", "ProcessorArchitectureSupport"},
                  {"Application Support", "AppArchitectureSupport"}});
}

// Reuses the two blocks above, so a row added to either also appears on the server sheet, with
// services before architecture.
void writeServerSections(SheetWriter& out) {
    writeServices(out);
    writeArchitecture(out);
}

void writeProApplications(SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Architecture", "AppArchitecture"},
                  {"Photo Formats", "PhotoFormats"},
                  {"Video Recording Formats", "VideoRecordingFormat"}});
}

// Links a template file name to the function that writes its extra sections. These functions get
// no page, so their rows cannot depend on the model.
struct TemplateSection {
    const char* templateFile;
    void (*write)(SheetWriter& out);
};

// Tested in this order against the record's TemplateFile, as a whole and ignoring case.
constexpr std::array<TemplateSection, 4> kTemplateSections = {{
    {"spectemplate-software-appleshare.xml", writeServices},
    {"spectemplate-software-macos-server.xml", writeServerSections},
    {"spectemplate-software-macos.xml", writeArchitecture},
    {"spectemplate-software-proapps.xml", writeProApplications},
}};

// At most one entry applies, and a record with any other template file gets no extra section.
// Names are compared whole, so "spectemplate-software-macos.xml" does not also catch the
// macos-server name, and the two can stand in either order.
void writeTemplateSection(const ModelPage& page, SheetWriter& out) {
    for (const TemplateSection& section : kTemplateSections) {
        if (page.fieldIs(QStringLiteral("TemplateFile"), QLatin1String(section.templateFile))) {
            section.write(out);
            return;
        }
    }
}

}  // namespace

// The order of the calls is the order on the page: overview, the sections for the template, then
// the versions.
void SoftwareGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Model Number", "FamilyNumber"},
                  {"Initial Price", page.priceKey()},
                  {"System Requirements", "SystemRequirements"},
                  {"Supported Devices", "SupportedDevices"},
                  {"Order Number", "OrderNumber"},
                  {"Distribution", "MacOSMedia"},
                  {"More Info", "OSUpdateInfo"}});
    writeTemplateSection(page, out);
    // A/UX lists its few versions in one plain row under the heading before it.
    if (page.categoryIsOneOf({"AUX"})) {
        // WriteRows brings no heading of its own, so this row joins the last section written
        // before it. The label "Versions" is not a special one, which gives a caption cell and the
        // field's plain text.
        WriteRows(out, {{"Versions", "MacOSVersions"}});
    } else {
        // The same field as above, but the label "VersionsTable" selects WriteVersionsTableCell
        // and drops the caption cell, which is why the section heading carries the word
        // "Versions".
        WriteSection(out, "Versions", {{"VersionsTable", "MacOSVersions"}});
    }
}

}  // namespace specsheet
