#pragma once

// Base of the panes that show a document: commands offered to a view go on to its document.
// Derived classes are widgets as well; the frame that holds them is given at construction.

#include "platform/cmd_target.h"

class CDocument;
class CFrameWnd;

class CView : public CCmdTarget {
public:
    CView(CDocument& document, CFrameWnd& frame);
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd& GetParentFrame() const { return m_frame; }

    // This view's own entries, then its document's.
    bool OnCmdMsg(unsigned id, CmdAction action, CCmdUI* ui) override;

private:
    friend class CDocument;
    CDocument* m_pDocument;
    CFrameWnd& m_frame;
};
