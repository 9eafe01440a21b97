#pragma once

#include "platform/win_app.h"

#include <QString>
#include <QStringList>

#include <memory>

class CCorvaneDoc;
class CMainFrame;

// The application: starts with an empty document in the maximised main window and ends when the
// window closes.
class CCorvaneApp : public CWinApp {
public:
    CCorvaneApp();
    ~CCorvaneApp() override;

    bool InitInstance() override;

    CCorvaneDoc* GetDocument() const { return m_document.get(); }
    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    // The document named on the command line, opened once the start is complete.
    const QString& GetStartFileName() const { return m_startFileName; }

    // The fixed texts ("FixWord" "History", the 5 newest kept) and the recent texts ("Init", the
    // 15 newest), each entry followed by a line feed in the registry. Loading replaces the list.
    static void LoadFixWordHistory(QStringList& texts);
    static void LoadFixWordInit(QStringList& texts);
    static void SaveFixWordHistory(const QStringList& texts);
    static void SaveFixWordInit(const QStringList& texts);

private:
    // The frame goes before the document: its views refer to it.
    std::unique_ptr<CCorvaneDoc> m_document;
    std::unique_ptr<CMainFrame> m_mainFrame;
    QString m_startFileName;
};
