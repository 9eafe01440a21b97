#pragma once

// Base of the document: a command target (commands reach it after its view) that knows its views
// and keeps the title the frame shows.

#include "platform/cmd_target.h"

#include <QString>

#include <vector>

class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;
    ~CDocument() override;

    const QString& GetTitle() const { return m_strTitle; }
    // Also brings the title of every frame that shows the document up to date.
    void SetTitle(const QString& title);
    // The title of a new document: the document-type name, or the framework's "untitled" text
    // when the type has none.
    void SetDefaultTitle(const QString& documentTypeName);

    // The file the document was read from or last saved to; empty for a new document.
    const QString& GetPathName() const { return m_strPathName; }
    // Puts the path in the recent-file list too, unless `addToRecentFiles` is false.
    void SetPathName(const QString& path, bool addToRecentFiles = true);
    void ClearPathName() { m_strPathName.clear(); }

    // Asked before the frame that shows the document closes; false keeps it open.
    virtual bool CanCloseFrame(CFrameWnd& frame);

    const std::vector<CView*>& GetViews() const { return m_views; }

private:
    friend class CView;
    void AddView(CView& view);
    void RemoveView(CView& view);

    QString m_strTitle;
    QString m_strPathName;
    std::vector<CView*> m_views;
};
