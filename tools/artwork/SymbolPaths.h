#pragma once

#include <QPainterPath>
#include <QStringList>

// Our monochrome symbols, drawn on a 24 x 24 grid as filled outlines.
namespace artwork::symbols {

// The names the program asks for: symbol names and template pictures.
QStringList exportedNames();

// The outline of a symbol or of one of the sidebar's glyphs; empty for an unknown name.
QPainterPath path(const QString& name);

}  // namespace artwork::symbols
