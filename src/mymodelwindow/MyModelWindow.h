#pragma once

#include <QDate>
#include <QPixmap>
#include <QString>
#include <vector>

#include "kit/Timer.h"
#include "modelwindow/InfoWindow.h"
#include "shell/MenuHandlers.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class MenuBar;
class NSToolbarMM;
class VXContentPanel2;
class plistDict;

namespace kit {
class Canvas;
class DatePicker;
class PagePanel;
class PopupMenu;
class SegmentedControl;
}  // namespace kit

// The editor of one My Models entry: a stored entry opens through Open, a new one through
// AddNewModel. The window is built hidden and shows itself once its entry is in place.
class MyModelWindow : public InfoWindow {
    Q_OBJECT

  public:
    explicit MyModelWindow(QWidget* parent = nullptr);

    // Brings forward the editor of the entry with that UUID, or opens a new one that loads
    // the entry at the index once the event loop runs (finding it again by UUID when it has
    // moved); a new editor that finds no such entry closes unseen.
    static MyModelWindow* Open(qint64 entryIndex, const QString& entryUUID);
    // A new editor for a new entry, of the catalog model when hasModel.
    static MyModelWindow* New(bool hasModel, const QString& catalogUUID);
    // The open editor of the entry with that UUID (letter case ignored), if any.
    static MyModelWindow* Find(const QString& entryUUID);

    // Entry transfer.
    void LoadEntry();
    // Writes the form into the entry and the collection to disk. False when the collection
    // could not be written; the user has been told and the window stays changed.
    bool SaveEntry();
    void AddNewModel(bool hasModel, const QString& catalogUUID);
    // Loads the stored entry again, found by its UUID; tells the user when it is gone.
    void RevertToSavedChanges();
    void ChangeModelSelection(const QString& catalogUUID, bool populateThisMac);

    // Option menus.
    void BuildConditionMenu();
    void BuildPurchaseSourceMenu();
    void LoadCondition(const QString& value);
    void LoadPurchaseSource(const QString& value);
    void LoadColor(const QString& value);
    void LoadStorage(const QString& value);
    void LoadMemory(const QString& value);
    void LoadModelNumber(const QString& value);
    void LoadWatchSizes(const QString& value);
    static QPixmap LoadColorIcons(const QString& rrggbb);

    void RefreshControlPlacement();
    void MMWApperanceColor();
    bool CheckModelName() const;

    bool ContentsChanged() const { return contentsChanged_; }
    void setContentsChanged(bool changed);

    // Puts the entry's purchase and coverage dates into the pickers and takes up each date
    // the entry holds; names stored texts that are no dates.
    void LoadDateEntry();
    // Whether the entry's text under a date key reads as a date.
    bool CheckValidDate(const QString& key);
    // The catalog model's year, model identifier and newest system under its name.
    void LoadKeySpecsView(const QString& category);
    // Fills in this computer's serial number, user, names and addresses.
    void AddThisMac();

    // The colour label, kept in the annotations under mmUUID: swatch, name and check mark.
    void RefreshLabels();
    // The toolbar with its Archive toggle, and what the toggle does to the form.
    void BuildToolbar();
    void ArchiveModel(bool archived);
    void revertButton_Pressed();
    // Writes the form as it stands into an export file of its own; nothing is saved.
    void Export();

    QString mmUUID;
    QString ModelUUID;
    QPixmap ModelIcon;
    bool AddNew = false;
    bool DateLoadComplete = false;
    bool DatePurchaseSaveOnClose = false;
    bool DateCoverageEndSaveOnClose = false;
    int DividerWidth = 0;
    int DividerIndent = 0;
    int LabelIndex = 1;
    NSToolbarMM* MainToolbar = nullptr;

    // The form, by the names of the controls.
    QWidget* content = nullptr;
    VXContentPanel2* notespanel1 = nullptr;
    kit::SegmentedControl* MacControl = nullptr;
    kit::PagePanel* PagePanel1 = nullptr;
    QPushButton* revertButton = nullptr;
    QPushButton* saveButton = nullptr;

    kit::Canvas* icon = nullptr;
    QLineEdit* desc = nullptr;
    QLabel* kind = nullptr;
    QPushButton* changeButton = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* detailOverview = nullptr;

    VXContentPanel2* notespanel = nullptr;
    QLabel* Label3 = nullptr;
    kit::Canvas* SmallLabelCanvas = nullptr;
    QLabel* labelName = nullptr;

    VXContentPanel2* notespanel22 = nullptr;
    QLineEdit* originalprice = nullptr;
    kit::PopupMenu* sourceMenu = nullptr;
    kit::DatePicker* PurchaseDatePickerNS = nullptr;
    kit::DatePicker* WarrantyEndPickerNS = nullptr;
    QCheckBox* CoverageIsRecurring = nullptr;
    QLabel* DateFormatError = nullptr;

    VXContentPanel2* notespanel2 = nullptr;
    QLineEdit* ip = nullptr;
    QLineEdit* ip6 = nullptr;
    QLineEdit* dns = nullptr;
    QLineEdit* enetid = nullptr;
    QLineEdit* enetid2 = nullptr;
    QLineEdit* apid = nullptr;
    QLineEdit* apid2 = nullptr;
    QLineEdit* bluetooth = nullptr;
    QLineEdit* imei = nullptr;
    QPushButton* ScreenSharing = nullptr;

    VXContentPanel2* notespanel21 = nullptr;
    QLineEdit* contactmanual = nullptr;
    QLineEdit* ivtag = nullptr;
    QPlainTextEdit* comments = nullptr;

    QLabel* watchSizeMenuLabel = nullptr;
    kit::PopupMenu* watchSizeMenu = nullptr;
    QLabel* modelNumberMenuLabel = nullptr;
    kit::PopupMenu* modelNumberMenu = nullptr;
    QLabel* numberLabel = nullptr;
    QLineEdit* number = nullptr;
    QLabel* ColorSelectionLabel = nullptr;
    kit::PopupMenu* ColorSelection = nullptr;
    QLabel* memoryMenuLabel = nullptr;
    kit::PopupMenu* memoryMenu = nullptr;
    QLabel* storageMenuLabel = nullptr;
    kit::PopupMenu* storageMenu = nullptr;
    QLabel* conditionmenuLabel = nullptr;
    kit::PopupMenu* conditionmenu = nullptr;
    QCheckBox* HasBox = nullptr;

    QLineEdit* currentprice = nullptr;
    QCheckBox* ModelArchivedCheckbox = nullptr;

    kit::Timer UpdateData{5};
    kit::Timer CloseWindow{10};
    kit::Timer CheckCloseEvent{300};

    // Window coordinates: from the top-left corner of the content area, whatever the
    // control's parent.
    QRect windowRect(const QWidget* control) const;
    void setWindowRect(QWidget* control, const QRect& rect) const;

  signals:
    // The changed mark turned on or off.
    void ContentsChangedEvent();

  private:
    // The form.
    void buildForm();
    void buildHeader();
    void buildGeneralPage();
    void buildPurchasePage();
    void buildNetworkPage();
    void buildTrackingPage();
    void buildOptionRows();
    void buildCarriers();
    void connectHandlers();
    void MacControl_Open();
    void MacControl_Action();
    void paintDivider(QPainter& g) const;
    void icon_Paint(QPainter& g) const;

    // The menu commands.
    void AddMenuHandlers();
    void Event_EnableMenuItems(MenuBar& bar);
    bool _FileSaveMyModel_Action();
    bool _FileExport_Action();
    bool _FilePrint_Action();
    bool _ColorLabelMenu_Action(int index);
    void SmallLabelCanvas_Paint(QPainter& g) const;

    // The lifecycle.
    void Event_Open();
    void placeWindow();
    void restoreTab();
    void UpdateData_Action();
    void Event_ContentsChanged();
    void saveButton_Pressed();
    bool Event_CancelClose();
    void CheckCloseEvent_Action();
    void Event_Close();
    void storePlace();
    void Event_Activate();

    // The field handlers.
    void mark() { setContentsChanged(true); }
    void desc_TextChange();
    void ip_TextChange();
    void ScreenSharing_Action();
    void CoverageIsRecurring_ValueChanged();

    // The date pickers; a date the entry lacks shows as kNotSet.
    static inline const QString kNotSet = QStringLiteral("Not set");
    struct StoredDate;
    void connectDatePickers();
    void PurchaseDatePickerNS_Open();
    void WarrantyEndPickerNS_Open();
    void PurchaseDatePickerNS_Action();
    void WarrantyEndPickerNS_Action();
    void loadDate(const StoredDate& date, const QString& text);
    QDate coverageEndOpeningDate() const;
    // The picker's date as saving writes it; the empty text for a picker holding none.
    static QString pickerDateText(const kit::DatePicker& picker);

    // The header.
    void connectHeader();
    void kind_Open();
    void kind_MouseEnter();
    bool kind_MouseDown();
    void kind_MouseUp(int x, int y);
    void setKindColor(const QColor& color);
    void changeButton_Pressed();

    // Loading and saving.
    plistDict* entryAtIndex() const;
    // The stored entry the form shows: none while it adds a new one.
    plistDict* shownEntry() const { return AddNew ? nullptr : entryAtIndex(); }
    plistDict* findEntryByUUID();
    void fillHeader(plistDict& entry);
    void fillFields(plistDict& entry);
    void showModel(bool asLink);
    // One value of the form under its entry key, as the save writes it.
    struct FormValue {
        QLatin1String key;
        QString text;
        bool isBoolean = false;
        bool boolean = false;
    };
    std::vector<FormValue> formValues() const;
    plistDict* entryToSave();

    // Which entry a stored-entry editor opens: set before its load runs.
    QString openUUID_;
    // The answer of the save-changes sheet that this editor showed: 1 save, 2 don't save.
    int closeAnswer_ = 0;
    bool contentsChanged_ = false;
    MenuHandlers menuHandlers_{this};
};
