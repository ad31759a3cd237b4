// Colours and window entries kept in a node.
#include <algorithm>

#include "store/TypeNames.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

QString componentText(int component) {
    return QString::number(std::clamp(component, 0, 255), 16).toUpper().rightJustified(2, u'0');
}

QString colorText(const store::RGBColor& color) {
    return componentText(color.red) + componentText(color.green) + componentText(color.blue);
}

int componentValue(const QString& twoDigits) {
    return static_cast<int>(plistText::TextToNumber(QStringLiteral("&h") + twoDigits).integer);
}

void storeFrame(plistDict* frame, const store::WindowGeometry& window) {
    frame->SetInteger("left", window.left());
    frame->SetInteger("top", window.top());
    frame->SetInteger("width", window.width());
    frame->SetInteger("height", window.height());
}

}  // namespace

void plistDict::SetColor(const QString& key, const store::RGBColor& color) {
    setChecked(key, TypeNames::string(), colorText(color));
}

store::RGBColor plistDict::GetColor(const QString& key) {
    return GetColor(key, store::RGBColor{});
}

store::RGBColor plistDict::GetColor(const QString& key, const store::RGBColor& defaultValue) {
    if (!Exists(key)) {
        SetColor(key, defaultValue);
    }
    const QString type = GetType(key);
    if (!plistText::EqualsIgnoringCase(type, TypeNames::string())) {
        SetError(true, QStringLiteral("Type Mismatch: ") + key + QStringLiteral(" is a ") + type);
        return {};
    }
    const QString text = GetValue(key);
    return {componentValue(text.left(2)), componentValue(text.mid(2, 2)),
            componentValue(text.right(2))};
}

void plistDict::SetWindow(const QString& key, const store::WindowGeometry& window) {
    if (!Exists(key)) {
        AddChild(key);
    }
    SetSearchMark(key, false);
    plistDict* entryNode = child(key);
    entryNode->SetString("windowName", window.title());
    if (!entryNode->Exists("WindowPos")) {
        entryNode->AddChild("WindowPos");
    }
    storeFrame(entryNode->child("WindowPos"), window);
}

void plistDict::GetWindow(const QString& key, store::WindowGeometry& window) {
    if (!Exists(key)) {
        SetWindow(key, window);
    }
    plistDict* entryNode = child(key);
    window.setTitle(entryNode->GetString("windowName"));
    plistDict* frame = entryNode->child("WindowPos");
    window.setLeft(static_cast<int>(frame->GetInteger("left")));
    window.setTop(static_cast<int>(frame->GetInteger("top")));
    window.setWidth(static_cast<int>(frame->GetInteger("width")));
    window.setHeight(static_cast<int>(frame->GetInteger("height")));
}

void plistDict::AppendColor(const store::RGBColor& color) {
    if (!CheckArray()) {
        return;
    }
    appendScalar(TypeNames::string(), colorText(color));
}

void plistDict::AppendWindow(const store::WindowGeometry& window) {
    if (!CheckArray()) {
        return;
    }
    AppendDict();
    plistDict* entryNode = index(indexOf_);
    entryNode->SetString("windowName", window.title());
    entryNode->AddChild("WindowPos");
    storeFrame(entryNode->child("WindowPos"), window);
}
