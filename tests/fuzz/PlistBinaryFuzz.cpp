// The binary property-list path: conversion to the XML working copy and its reading; a
// document that loads saves to text that loads to the same tree, and that text converts
// back to the binary form without harm.
#include <QTemporaryDir>

#include "FuzzTarget.h"
#include "PlistRoundTrip.h"
#include "platform/PlistTool.h"
#include "store/plist.h"

namespace {

QTemporaryDir* folder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = new QTemporaryDir;
    qputenv("XDG_CACHE_HOME", folder->path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!input.startsWith("bplist")) {
        return -1;
    }
    const auto document = plist::fromBytes(folder->filePath("fuzz.plist"), input);
    document->Cleanup();
    if (document->error()) {
        return 0;
    }
    const QString fault = fuzz::roundTripFault(*document);
    if (!fault.isEmpty()) {
        fuzz::fail("binary round trip", qPrintable(fault));
    }
    platform::PlistTool::toBinary(document->toBytes());
    return 0;
}
