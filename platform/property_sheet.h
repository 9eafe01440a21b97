#pragma once

// Tabbed property sheets. A page's controls are made and loaded the first time its tab is shown,
// so a page the user never opens neither reads nor writes anything. OK first lets the active
// page take and validate its values (a page that refuses keeps the sheet open on it), then runs
// OnOK of every page that was made; Apply does the same without closing. Cancel runs no page code.

#include <QDialog>
#include <QString>
#include <QWidget>

#include <vector>

class CPropertySheet;
class QDialogButtonBox;
class QPushButton;
class QTabWidget;

class CPropertyPage : public QWidget {
    Q_OBJECT

public:
    explicit CPropertyPage(QString caption);
    ~CPropertyPage() override;

    const QString& Caption() const { return m_caption; }
    bool IsCreated() const { return m_bCreated; }
    CPropertySheet* Sheet() const { return m_pSheet; }

    // Makes the controls; a page's OnInitDialog builds and loads them. Returns TRUE as Windows does.
    virtual bool OnInitDialog() { return true; }
    // The page becomes the active tab (after OnInitDialog the first time); false refuses.
    virtual bool OnSetActive() { return true; }
    // The page is left or the sheet confirmed: the validating read. False keeps the page active.
    virtual bool OnKillActive() { return true; }
    // Writes the page's values: reached from OK and from the sheet's Apply.
    virtual void OnOK() { SetModified(false); }

    // Marks the page changed, which enables the sheet's Apply button.
    void SetModified(bool modified = true);
    bool IsModified() const { return m_bModified; }

private:
    friend class CPropertySheet;
    void Create();

    QString m_caption;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bCreated = false;
    bool m_bModified = false;
};

class CPropertySheet : public QDialog {
    Q_OBJECT

public:
    CPropertySheet(const QString& caption, QWidget* parent, int startPage = 0);

    // Pages are owned by their sheet's derived class (as members) or by Qt once added.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const;
    // Shows the page, making it first when it has not been shown yet.
    bool SetActivePage(int index);

    // IDOK or IDCANCEL, through the modal seam.
    int DoModal();

    // The Apply button (id 12321 on Windows); sheets may relabel it and take its click over.
    QPushButton* ApplyButton() const { return m_pApply; }
    // Windows' Help button, for the sheets that show one and give it a job of their own.
    QPushButton* AddHelpButton(const QString& text);
    // OK's work without closing: the active page's validating read, then every made page's OnOK.
    bool ApplyNow();
    // A page reports its modified state; the Apply button follows the pages.
    virtual void PageModified();

    // Clicks on the Apply button; the default applies the pages.
    virtual void OnApply() { ApplyNow(); }

    // OK: closes only when the pages took their values.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class CPropertyPage;
    void OnTabChanged(int index);
    // Pages are members of the derived sheet and go before it: the tabs stop reporting to it.
    void ForgetPages();

    QTabWidget* m_pTabs = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
    QPushButton* m_pApply = nullptr;
    std::vector<CPropertyPage*> m_pages;
    int m_nStartPage = 0;
    int m_nActive = -1;
    bool m_bSwitching = false;
};
