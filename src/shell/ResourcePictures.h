#pragma once

#include <QPixmap>

// The application's large icon, "VellotrixIconLarge.png" in Resources; a null picture
// when the file is missing.
QPixmap VellotrixIconLarge();
