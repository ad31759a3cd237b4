// The Smart Category that a new annotations document receives.
#include "mymodels/UserDataHost.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/VXUserData.h"
#include "store/GenerateUUID.h"

namespace VXUserData {
namespace {

plistDict* appendDict(plistDict* array) {
    array->AppendDict();
    return array->index(array->count() - 1);
}

}  // namespace

void AddDefaultSmartCategory() {
    const auto& resources = mymodels::userDataHost().resources;
    if (!resources) {
        return;
    }
    plistDict* category =
        appendDict(resources->root()->child(AnnotationsDocument::SmartCategories));
    if (!category) {
        return;
    }
    category->AddArray(QStringLiteral("Conditions"));
    category->GetString(QStringLiteral("UUID"), InfoWindowMethods::VXGenerateUUID());
    category->SetString(QStringLiteral("MatchCondition"), QStringLiteral("All"));
    category->SetString(QStringLiteral("Name"), QStringLiteral("Models with a G5 processor"));

    plistDict* condition = appendDict(category->child(QStringLiteral("Conditions")));
    if (!condition) {
        return;
    }
    condition->SetString(QStringLiteral("SearchSpecification"), QStringLiteral("Processor"));
    condition->SetString(QStringLiteral("SearchString"), QStringLiteral("G5"));
    condition->SetString(QStringLiteral("Type"), QStringLiteral("Contains"));
}

}  // namespace VXUserData
