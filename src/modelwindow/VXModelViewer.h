#pragma once

#include <QList>
#include <QString>

#include "kit/HTMLView.h"

// The HTML view of the sheet pages, without a background of its own, with the in-page
// find over the page text that its window hands in (MVContent).
class VXModelViewer : public kit::HTMLView {
    Q_OBJECT

  public:
    explicit VXModelViewer(QWidget* parent = nullptr);

    // Records every match of the term (letter case ignored, without overlap) and selects
    // the first. The keyboard focus stays where it is, so typing in a find field goes on.
    // A term that is not found empties the records and takes the mark off the match found
    // before. Either way SearchResult tells whether the term was found.
    void SearchView(const QString& term, bool flag = true);
    // What a find field sends: the same term again selects the next match; a new term
    // searches the page.
    void SearchFromField(const QString& term);
    // Selects the next or previous recorded match, wrapping at both ends.
    void RotateSearchView(const QString& term, bool forward);
    // Find Next or Find Previous for the term: a page with no recorded matches is searched
    // first, which selects its first match. An empty term does nothing.
    void FindStep(const QString& term, bool forward);
    // Forgets the recorded matches, as a newly loaded page has none.
    void ForgetMatches();
    // After a page has loaded: scrolls it to the position, turns off its context menu and
    // dragging, forgets the matches of the last page and records this one's text for find.
    void PreparePage(int scrollPosition);
    bool hasMatches() const { return !searchCoordinatesStart.isEmpty(); }

    // The page script that selects a match at `start` of MVContent ending at `end`.
    static QString SelectionScript(qsizetype start, qsizetype end);

    QString MVContent;
    QList<qsizetype> searchCoordinatesStart;
    QList<qsizetype> searchCoordinatesEnd;
    qsizetype MVSearchPosition = -1;

  signals:
    void SearchResult(bool found);

  private:
    void selectMatch(qsizetype position);

    QString searchedTerm_;
};
