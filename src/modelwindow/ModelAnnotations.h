#pragma once

#include <QString>

class plistDict;

// The user's annotations of a catalog model (ModelData/<UUID> of the annotations
// document), created when missing; nullptr while no annotations document is open.
plistDict* modelAnnotations(const QString& modelUUID);
