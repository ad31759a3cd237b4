#pragma once

#include <QtGlobal>

namespace importing {

// A Remote Desktop report larger than this is refused unread.
inline constexpr qint64 MaxRemoteDesktopReportBytes = 64LL * 1024 * 1024;

// A System Information report larger than this is refused unread.
inline constexpr qint64 MaxSystemProfileBytes = 256LL * 1024 * 1024;

}  // namespace importing
