#pragma once

#include <QMouseEvent>

namespace kit {

// A press that asks for a context menu: the secondary button; on macOS also the primary one
// with Control held.
bool isContextualClick(const QMouseEvent& event);

}  // namespace kit
