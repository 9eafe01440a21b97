#pragma once

#include "platform/win_app.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class CAttrDefaultDlg;
class CCorvaneDoc;
class CLogo;
class CMainFrame;
class QLockFile;

// The application: shows the splash window while it starts, reads its settings, makes an empty
// document in the maximised main window, opens the document named on the command line, and
// writes its settings back when the main window has closed.
class CCorvaneApp : public CWinApp {
public:
    // Read-only data (width maps, help) is found in or under `programFolder`.
    explicit CCorvaneApp(const QString& programFolder = QCoreApplication::applicationDirPath());
    ~CCorvaneApp() override;

    bool InitApplication() override;
    bool InitInstance() override;
    int ExitInstance() override;
    // Also keeps the path in the profile at once, when it is not there yet.
    void AddToRecentFileList(const QString& path) override;

    // The picture-file, rectangle-recognition and barcode code is part of the program, so the
    // features built on it are always there.
    static constexpr bool HasImageIO() { return true; }
    static constexpr bool HasRecognition() { return true; }
    static constexpr bool HasBarcodes() { return true; }

    // How long the splash window stays before the main window comes; 0 shows the main window at once.
    void SetSplashTime(std::chrono::milliseconds time) { m_splashTime = time; }
    CLogo* GetSplash() const { return m_pSplash.get(); }
    void CloseSplash();

    // The date formats offered for text objects, filled once at start.
    const QStringList& GetDateFormats() const { return m_dateFormats; }
    void LoadDateFormats();
    void CreateDataFolders();

    // Opens the help file "MilteaPro3.chm" with the desktop's viewer; nothing when it is missing.
    void WinHelp();

    CCorvaneDoc* GetDocument() const { return m_document.get(); }
    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    // The document named on the command line, opened once the start is complete.
    const QString& GetStartFileName() const { return m_startFileName; }
    // The current printer when the application was made; the end of the run makes it current again.
    const QString& GetStartPrinterName() const { return m_startPrinterName; }

    void OnOpenRecentFile(unsigned id);
    // The version dialog.
    void OnAppAbout();
    // The "Environ" defaults of new text objects and the document's fixed texts. The font
    // toolbar and its colour menu stay usable beside the dialog and choose for it.
    void OnAttrDefaults();
    // The attribute-defaults dialog while that command shows it, else null.
    CAttrDefaultDlg* GetOpenAttrDefaultDlg() const { return m_pAttrDefaultDlg; }
    // Sets up the program's current printer (printer, paper, orientation) in the print dialog.
    void OnFilePrintSetup();

    // Opens the document file in the main window's document, after asking to save a modified
    // one; the document's own file opens nothing and hands the document back. Null when the
    // open was refused or failed.
    CDocument* OpenDocumentFile(const QString& path) override;
    // Empties the document to a new one.
    void OnFileNew();
    // The lock of a document file; null when the path is no document file or the lock is held
    // elsewhere ("このファイルは既に開いています。").
    static std::unique_ptr<QLockFile> LockDocumentFile(const QString& path);

    // The fixed texts ("FixWord" "History", the 5 newest kept) and the recent texts ("Init", the
    // 15 newest), each entry followed by a line feed in the registry. Loading replaces the list.
    static constexpr qsizetype kMostFixedTexts = 5;
    static constexpr qsizetype kMostRecentTexts = 15;
    static void LoadFixWordHistory(QStringList& texts);
    static void LoadFixWordInit(QStringList& texts);
    static void SaveFixWordHistory(const QStringList& texts);
    static void SaveFixWordInit(const QStringList& texts);

    DECLARE_COMMAND_MAP()

private:
    // Shows the message of a missing map.
    bool LoadWidthMaps();
    // Shows the splash window for its time, painting it meanwhile; input waits until the start is done.
    void WaitWithSplash();
    void ShowMainWindow();
    void EndTextEditing();

    QString m_programFolder;
    QString m_startPrinterName;
    std::chrono::milliseconds m_splashTime{1000};
    std::unique_ptr<CLogo> m_pSplash;
    QStringList m_dateFormats;
    // The frame goes before the document: its views refer to it.
    std::unique_ptr<CCorvaneDoc> m_document;
    std::unique_ptr<CMainFrame> m_mainFrame;
    QString m_startFileName;
    CAttrDefaultDlg* m_pAttrDefaultDlg = nullptr;
};

// The running application's open attribute-defaults dialog; null without one.
CAttrDefaultDlg* OpenAttrDefaultDlg();
