#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QToolBar>

namespace kit {

class ToolbarItem;

// A window toolbar whose items are found by identifier. It keeps two identifier lists,
// the allowed and the default items, which the append operations fill identically and
// in toolbar order; lookups by identifier ignore letter case.
class Toolbar : public QToolBar {
    Q_OBJECT

  public:
    static const QString FlexibleSpaceItemIdentifier;

    explicit Toolbar(const QString& identifier, QWidget* parent = nullptr);

    QString identifier() const;

    // The toolbar takes ownership of the item and shows it after the items appended before.
    void appendItem(ToolbarItem* item);
    void appendFlexibleSpace();

    // The item for the identifier, nullptr when the toolbar has none (and for flexible spaces).
    virtual ToolbarItem* itemForItemIdentifier(const QString& identifier) const;
    virtual QStringList allowedItemIdentifiers() const;
    virtual QStringList defaultItemIdentifiers() const;
    // The items that can be the selected one; none unless set.
    virtual QStringList selectableItemIdentifiers() const;

    // Makes the item of that identifier (letter case ignored) the one selected item; an
    // identifier that is not selectable selects nothing and keeps the selection.
    void setSelectedItemIdentifier(const QString& identifier);
    QString selectedItemIdentifier() const { return selected_; }

    // Places the toolbar at the top of the window's content area, across its whole width.
    void attachTo(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void appendIdentifier(const QString& identifier);
    void fitToWindow();

    QString identifier_;
    QStringList allowed_;
    QStringList defaults_;
    QHash<QString, ToolbarItem*> itemsByFoldedIdentifier_;
    QString selected_;
    QPointer<QWidget> window_;
};

}  // namespace kit
