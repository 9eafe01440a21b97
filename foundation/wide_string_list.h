#pragma once

// A serializable doubly linked list of wide strings. Its record is the element count (archive
// count encoding) followed by each string from head to tail as an archived wide string;
// loading appends to what the list holds.

#include "platform/object.h"

#include <QString>

#include <memory>
#include <vector>

class CWStringList : public CObject {
    DECLARE_SERIAL(CWStringList)

    struct Node;

public:
    // A node of the list; null means none.
    using POSITION = Node*;

    // Nodes are allocated `blockSize` at a time.
    explicit CWStringList(int blockSize = 10);
    ~CWStringList() override;
    CWStringList(const CWStringList&) = delete;
    CWStringList& operator=(const CWStringList&) = delete;

    bool IsEmpty() const { return m_nCount == 0; }
    int GetCount() const { return m_nCount; }
    POSITION GetHeadPosition() const { return m_pNodeHead; }
    // The string at `position`; `position` moves to the next node (null after the tail).
    QString GetNext(POSITION& position) const;
    POSITION AddTail(const QString& text);
    // The list must not be empty (std::logic_error otherwise).
    QString RemoveHead();
    void RemoveAll();

    void Serialize(CArchive& ar) override;

private:
    Node* NewNode();
    void FreeNode(Node* node);

    Node* m_pNodeHead = nullptr;
    Node* m_pNodeTail = nullptr;
    int m_nCount = 0;
    Node* m_pNodeFree = nullptr;
    std::vector<std::unique_ptr<Node[]>> m_blocks;
    int m_nBlockSize;
};
