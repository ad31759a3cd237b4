#pragma once

namespace specsheet {

class ModelPage;
class SheetWriter;

// The segment layouts of the page groups, one file per group.

// The 18 Mac categories (MacPages.cpp).
void MacGeneral(const ModelPage& page, SheetWriter& out);
void MacSoftware(const ModelPage& page, SheetWriter& out);
void MacMemoryAndGraphics(const ModelPage& page, SheetWriter& out);
void MacConnections(const ModelPage& page, SheetWriter& out);

}  // namespace specsheet
