#pragma once

#include <QByteArrayView>
#include <optional>
#include <vector>

namespace store {

// Where a dictionary root's body may be cut so that its parts can be read apart: before
// a key of the root, in a document written one element to a line (a text may go on over
// several lines) as our writer writes it.
struct RootBodySplit {
    std::vector<QByteArrayView> parts;  // in order; together the whole body
    qsizetype consumed = 0;             // the body and the root's closing line
};

// A line without the control characters that indent it, as the reader takes every line.
QByteArrayView WithoutIndent(QByteArrayView line);

// The body that starts `text` cut into at most `parts` runs of about equal size. Nothing
// when a line holds anything else than one plain element (a comment, a tag inside a text,
// a line break other than LF...) or the root does not close: such a document is read in
// one piece.
std::optional<RootBodySplit> SplitRootBody(QByteArrayView text, int parts);

}  // namespace store
