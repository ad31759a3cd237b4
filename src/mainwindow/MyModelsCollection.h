#pragma once

class plistDict;

namespace mainwindow {

// The MyModels array of the loaded collection; none before it is loaded or while it has
// no such array.
plistDict* MyModelsEntries();

}  // namespace mainwindow
