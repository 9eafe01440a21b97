#pragma once

// One recorded change of one undo participant: its step type, the saved state and the Edit
// menu texts offered while it is the newest step.

#include <QString>

#include <memory>

// The saved state of a step. Each participant defines the payloads it builds; a payload owns
// what it holds and releases it when destroyed, so a step never leaks what it saved. What a
// payload merely points at (objects of the document) is released by the participant's
// DeleteUndoStep, which knows from the side whether those objects are still in use.
class CUndoPayload {
public:
    virtual ~CUndoPayload() = default;
};

class CUndoStep {
public:
    CUndoStep(int type, std::unique_ptr<CUndoPayload> payload, QString undoText, QString redoText)
        : m_nType(type), m_pPayload(std::move(payload)), m_strUndoText(std::move(undoText)),
          m_strRedoText(std::move(redoText))
    {
    }

    int GetType() const { return m_nType; }
    CUndoPayload* GetData() const { return m_pPayload.get(); }
    // The payload as the type its participant built for this step type, or null when it is another.
    template <class Payload>
    Payload* GetDataAs() const { return dynamic_cast<Payload*>(m_pPayload.get()); }
    QString GetUndoText() const { return m_strUndoText; }
    QString GetRedoText() const { return m_strRedoText; }

private:
    const int m_nType;
    const std::unique_ptr<CUndoPayload> m_pPayload;
    const QString m_strUndoText;
    const QString m_strRedoText;
};
