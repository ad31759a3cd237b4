#pragma once

#include <QString>

// Whether a file name taken from data or preferences stays inside its folder: not empty,
// no path separator and no "..".
bool IsPlainFileName(const QString& name);
