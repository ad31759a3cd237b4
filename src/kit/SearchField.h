#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class QMenu;

namespace kit {

// A search text field with a menu of recent searches, behind a magnifying glass that
// opens the menu, and the placeholder "Search".
//
// The field sends Action() when the user changes the search: while typing (unless it
// sends whole search strings only), on Return, when the user empties it, and when a
// recent search is chosen from the menu. Text set by code sends nothing. RecentsChanged()
// follows every change the user makes to the recent searches (none for setRecentSearches).
//
// The recents menu follows a template menu whose items carry a role in their data():
// the tags below decide where the recent texts go and which items show only while the
// list is empty or only while it is not. Items with any other tag are shown as they are.
class SearchField : public QLineEdit {
    Q_OBJECT

  public:
    static constexpr int RecentsTitleMenuItemTag = 1000;  // shown only with recents
    static constexpr int RecentsMenuItemTag = 1001;       // replaced by the recents
    static constexpr int ClearRecentsMenuItemTag = 1002;  // empties the list; with recents
    static constexpr int NoRecentsMenuItemTag = 1003;     // shown only without recents

    explicit SearchField(QWidget* parent = nullptr);

    void setSendsWholeSearchString(bool wholeOnly);
    bool sendsWholeSearchString() const;

    void setMaximumRecents(int maximum);
    int maximumRecents() const;

    // Newest first.
    void setRecentSearches(const QStringList& recents);
    QStringList recentSearches() const;

    // The field keeps a reference to the template; the caller keeps ownership.
    void setSearchMenuTemplate(QMenu* menuTemplate);
    QMenu* searchMenuTemplate() const;

    // The look of a search that found nothing: the field turns red until the user changes
    // its text or it is emptied.
    void setNotFound(bool notFound);
    bool notFound() const { return notFound_; }

    // The menu as it shows now, rebuilt from the template and the recents.
    QMenu* searchMenu() const;
    void showSearchMenu();

  signals:
    void Action();
    void RecentsChanged();

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void refreshMagnifier();
    void userEdited(const QString& text);
    void returnPressedByUser();
    void chooseRecent(const QString& text);
    void clearRecents();
    void addRecent(const QString& text);
    void rebuildSearchMenu();
    void addTemplateItem(QAction* item, bool hasRecents);

    bool wholeOnly_ = false;
    bool notFound_ = false;
    int maximumRecents_ = 10;
    QStringList recents_;
    QPointer<QMenu> template_;
    QMenu* menu_;
    QAction* menuButton_ = nullptr;
};

}  // namespace kit
