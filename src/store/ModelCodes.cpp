#include "store/ModelCodes.h"

namespace store {
namespace {

bool IsCodeCharacter(QStringView text, qsizetype position) {
    return position >= 0 && position < text.size() && text[position].isLetterOrNumber();
}

}  // namespace

bool ListsModelCode(QStringView codes, QStringView code) {
    if (code.isEmpty()) {
        return false;
    }
    for (qsizetype at = codes.indexOf(code, 0, Qt::CaseInsensitive); at >= 0;
         at = codes.indexOf(code, at + 1, Qt::CaseInsensitive)) {
        if (!IsCodeCharacter(codes, at - 1) && !IsCodeCharacter(codes, at + code.size())) {
            return true;
        }
    }
    return false;
}

}  // namespace store
