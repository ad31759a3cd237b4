#include "modelwindow/VXModelViewer.h"

#include <QPointer>

VXModelViewer::VXModelViewer(QWidget* parent) : kit::HTMLView(parent) {
    setDrawsBackground(false);
}

void VXModelViewer::PreparePage(int scrollPosition) {
    ExecuteJavaScript(
        QStringLiteral("document.documentElement.scrollTop = document.body.scrollTop = %1;")
            .arg(scrollPosition));
    ExecuteJavaScript(QStringLiteral(
        "document.addEventListener(\"contextmenu\", function(e){ e.preventDefault(); }, false);"));
    ExecuteJavaScript(
        QStringLiteral("document.addEventListener('dragstart', "
                       "function(event){event.preventDefault();}, false);"));
    ForgetMatches();
    QPointer<VXModelViewer> self(this);
    EvaluateJavaScript(QStringLiteral("document.body.textContent"), [self](const QVariant& result) {
        if (self) {
            self->MVContent = result.toString();
        }
    });
}

void VXModelViewer::SearchView(const QString& term, bool) {
    searchCoordinatesStart.clear();
    searchCoordinatesEnd.clear();
    searchedTerm_ = term;
    if (term.isEmpty()) {
        return;
    }
    for (qsizetype p = MVContent.indexOf(term, 0, Qt::CaseInsensitive); p >= 0;
         p = MVContent.indexOf(term, p + term.size(), Qt::CaseInsensitive)) {
        searchCoordinatesStart.append(p);
        searchCoordinatesEnd.append(p + term.size() - 1);
    }
    if (searchCoordinatesStart.isEmpty()) {
        ExecuteJavaScript(QStringLiteral("if (window.clearFoundRange) { clearFoundRange(); }"));
        emit SearchResult(false);
        return;
    }
    MVSearchPosition = 0;
    selectMatch(0);
    emit SearchResult(true);
}

void VXModelViewer::SearchFromField(const QString& term) {
    if (hasMatches() && term.compare(searchedTerm_, Qt::CaseInsensitive) == 0) {
        RotateSearchView(term, true);
    } else {
        SearchView(term, true);
    }
}

void VXModelViewer::FindStep(const QString& term, bool forward) {
    if (term.isEmpty()) {
        return;
    }
    if (!hasMatches()) {
        SearchView(term, true);
        if (forward) {
            return;
        }
    }
    RotateSearchView(term, forward);
}

void VXModelViewer::RotateSearchView(const QString&, bool forward) {
    if (MVSearchPosition < 0 || !hasMatches()) {
        return;
    }
    const qsizetype last = searchCoordinatesStart.size() - 1;
    if (forward) {
        MVSearchPosition = MVSearchPosition >= last ? 0 : MVSearchPosition + 1;
    } else {
        MVSearchPosition = MVSearchPosition <= 0 ? last : MVSearchPosition - 1;
    }
    selectMatch(MVSearchPosition);
}

void VXModelViewer::ForgetMatches() {
    searchCoordinatesStart.clear();
    searchCoordinatesEnd.clear();
    searchedTerm_.clear();
    MVSearchPosition = -1;
}

QString VXModelViewer::SelectionScript(qsizetype start, qsizetype end) {
    return QStringLiteral("selectAndHighlightRange('infowindow', %1,%2);").arg(start - 1).arg(end);
}

void VXModelViewer::selectMatch(qsizetype position) {
    ExecuteJavaScript(
        SelectionScript(searchCoordinatesStart[position], searchCoordinatesEnd[position]));
}
