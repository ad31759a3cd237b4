// The rows of a Smart Category: the models of one catalog category that meet its
// conditions. Reading a model's notes or colour label leaves its annotations entry behind,
// as every annotations read of the model list does.
#include <vector>

#include "mainwindow/CatalogRowText.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ModelListPreferences.h"
#include "mainwindow/SmartCategoryMatching.h"
#include "mymodels/UserDataKeys.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

using SmartCategoryMatching::Condition;
using SmartCategoryMatching::Test;

// A stored condition with what its value is read from.
struct StoredCondition {
    QString specification;
    bool onComments = false;
    Condition condition;
};

std::vector<StoredCondition> conditionsOf(const plistDict& smartCategory) {
    std::vector<StoredCondition> conditions;
    const plistDict* stored = smartCategory.FindChild(QStringLiteral("Conditions"));
    for (qint64 i = 0; stored != nullptr && i < stored->count(); ++i) {
        const plistDict* row = stored->index(i);
        if (row == nullptr) {
            continue;
        }
        StoredCondition condition;
        condition.specification = row->ReadText(QStringLiteral("SearchSpecification"));
        condition.onComments =
            plistText::EqualsIgnoringCase(condition.specification, ModelDataEntry::Comments);
        condition.condition.test =
            SmartCategoryMatching::TestNamed(row->ReadText(QStringLiteral("Type")));
        condition.condition.searchString = row->ReadText(QStringLiteral("SearchString"));
        condition.condition.colorLabelSelection =
            plistText::TextToNumber(row->ReadText(QStringLiteral("ColorLabelSelection"))).integer;
        conditions.push_back(condition);
    }
    return conditions;
}

// Lists the category's models that meet one Smart Category's conditions.
class SmartCategoryEvaluation {
  public:
    SmartCategoryEvaluation(const plistDict& smartCategory, plist& annotations)
        : conditions_(conditionsOf(smartCategory)),
          matchCondition_(smartCategory.ReadText(QStringLiteral("MatchCondition"))),
          modelData_(annotations.root()->child(AnnotationsDocument::ModelData)) {}

    bool matches(plistDict& model) const {
        const QString uuid = model.ReadText(QStringLiteral("UUID"));
        qsizetype satisfied = 0;
        for (const StoredCondition& stored : conditions_) {
            if (holds(stored, model, uuid)) {
                ++satisfied;
            }
        }
        return SmartCategoryMatching::Matches(matchCondition_, satisfied,
                                              qsizetype(conditions_.size()));
    }

  private:
    bool holds(const StoredCondition& stored, plistDict& model, const QString& uuid) const {
        if (stored.condition.test == Test::ColorLabel) {
            const qint64 label = modelData_->child(uuid)->GetInteger(ModelDataEntry::ColorLabel, 1);
            return SmartCategoryMatching::Satisfied(stored.condition, QString(), label);
        }
        const QString value = stored.onComments
                                  ? modelData_->child(uuid)->GetString(ModelDataEntry::Comments)
                                  : model.ReadText(stored.specification);
        return SmartCategoryMatching::Satisfied(stored.condition, value, 1);
    }

    std::vector<StoredCondition> conditions_;
    QString matchCondition_;
    plistDict* modelData_;
};

}  // namespace

// Every Smart Category with that UUID is evaluated in turn and adds its own rows.
void MainWindow::AddBySmartCategory(const QString& category, const QString& identifier) {
    plist* annotations = mainwindow::Annotations();
    plistDict* models = CatalogRowText::CategoryRecords(category);
    if (clist->selectedRow() == -1 || annotations == nullptr || models == nullptr) {
        return;
    }
    const plistDict* smartCategories =
        annotations->root()->FindChild(AnnotationsDocument::SmartCategories);
    for (qint64 s = 0; smartCategories != nullptr && s < smartCategories->count(); ++s) {
        const plistDict* smartCategory = smartCategories->index(s);
        if (smartCategory == nullptr ||
            !plistText::EqualsIgnoringCase(smartCategory->ReadText(QStringLiteral("UUID")),
                                           identifier)) {
            continue;
        }
        const SmartCategoryEvaluation evaluation(*smartCategory, *annotations);
        for (qint64 j = 0; j < models->count(); ++j) {
            plistDict* model = models->index(j);
            if (model != nullptr && evaluation.matches(*model)) {
                VXBuildModelDetails(category, j);
            }
        }
    }
}
