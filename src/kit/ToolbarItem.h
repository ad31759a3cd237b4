#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QHBoxLayout;

namespace kit {

// One item of a Toolbar: an identifier, labels and the control it shows (its view).
// Tool tip, enabled state and minimum and maximum size are the widget's own.
class ToolbarItem : public QWidget {
    Q_OBJECT

  public:
    explicit ToolbarItem(const QString& itemIdentifier, QWidget* parent = nullptr);

    QString itemIdentifier() const;

    void setLabel(const QString& label);
    QString label() const;
    void setPaletteLabel(const QString& paletteLabel);
    QString paletteLabel() const;

    // The item takes ownership of the view.
    void setView(QWidget* view);
    QWidget* view() const;

    // A hidden item keeps its place in the toolbar but shows nothing and takes no room.
    void setItemHidden(bool hidden);
    bool isItemHidden() const;

    // Hiding and showing the item keeps the state set here.
    void setItemEnabled(bool enabled);

    // The selected item of a toolbar of selectable items is drawn highlighted; a view that
    // is a checkable button shows it checked.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    // An item with a maximum width asks for that width, whatever its view's content asks
    // for, so the items beside it keep their places while the view changes.
    QSize sizeHint() const override;

  private:
    friend class Toolbar;
    void setToolbarAction(QAction* action);

    QString identifier_;
    QString label_;
    QString paletteLabel_;
    QHBoxLayout* layout_;
    QPointer<QWidget> view_;
    QAction* action_ = nullptr;
    bool hidden_ = false;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace kit
