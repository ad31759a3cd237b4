#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace InfoWindowMethods {

// A model icon (kind "Icon", from Images/Models128) or a model image (kind "Image", from
// Images); a null picture for any other kind, a missing file or a name that would leave
// its folder.
QPixmap IWLoadGraphics(const QString& kind, const QString& name);

// The flag of the user's currency (preference "Currency", default "USD") from
// Images/Flags32 when the window is on a double-density display, else Images/Flags16.
QPixmap IWLoadCurrencyFlag(QWidget* window);

}  // namespace InfoWindowMethods
