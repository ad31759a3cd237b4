#pragma once

#include <QString>
#include <vector>

namespace specsheet {

class ModelPage;
class SheetWriter;

// One segment's layout: its headings and rows, in order, with their conditions.
using SegmentLayout = void (*)(const ModelPage& page, SheetWriter& out);

struct Segment {
    const char* caption;
    SegmentLayout layout;
};

// The optional steps of the history block that a page group includes.
struct HistorySteps {
    bool licenceCredit = false;  // the text's licence, for a "Wikipedia" source
    bool photoCredit = false;
    bool photoLicence = false;  // the photo's licence and source
    bool iconCredit = false;
};

// The categories that share one layout, the captions of their segments other than
// "History" in the order they are tested, and their history block.
struct PageGroup {
    std::vector<const char*> categories;
    std::vector<Segment> segments;
    HistorySteps history;
};

// The twenty page groups in the order they are tested.
const std::vector<PageGroup>& PageGroups();

// The group of the category key (ignoring case), or nullptr.
const PageGroup* FindPageGroup(const QString& category);

// Writes the segment of the page's group that the caption (ignoring case) names; "History"
// is the history block of every group. False, with nothing written, for a category or
// caption the groups do not know, and for "History" while no history document is loaded.
bool WriteSegment(const ModelPage& page, const QString& caption, SheetWriter& out);

}  // namespace specsheet
