#pragma once

#include <QString>

namespace InfoWindowMethods {

// The history picture file for the name in the Images folder: on a double-density display
// the "@2x" variant when there is one, else the file itself; the empty text when neither
// exists or the name is no plain file name.
QString IWLoadImage(const QString& fileName);

// One credit row of the history segment. kind "Title", "ImageTitle", "IconTitle" (each
// after a spacer row) or "Credit", "IconCredit" (licence lines), compared ignoring case;
// any other kind writes nothing. An "ImageTitle" whose address is "None" has no link.
void IWAddHistoryDetails(const QString& kind, const QString& text, const QString& address);

// The photo's licence and source row, for the kind "ImageCreditAndSource" only.
void IWAddHistoryPhotoCredit(const QString& kind, const QString& licence,
                             const QString& licenceAddress, const QString& sourceAddress);

}  // namespace InfoWindowMethods
